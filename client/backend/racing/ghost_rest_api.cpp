#include "client/backend/racing/ghost_rest_api.h"

namespace tandor {

Task<> GhostRestAPI::RequestAGhost(std::string arenaId, std::string endpoint) {
    const std::string payload = BodyOf("arenaId", arenaId);
    Log::Info("GhostRestAPI: payload:{0}", payload);
    ReadRequestAGhost(co_await CallAPIQuietly(payload, endpoint, POST));
}

void GhostRestAPI::ReadRequestAGhost(const Exchange& exchange) {
    BackendReply<Json>::Read(exchange).LogDelivery("[GhostRestAPI] - RequestAGhostSuccess > {0}",
                                                   "[GhostRestAPI] - RequestAGhostFailed > {0}");
}

}  // namespace tandor
