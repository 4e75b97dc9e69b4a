#include "client/backend/racing/ghost_rest_api.h"

namespace tandor {

Task<> GhostRestAPI::RequestAGhost(std::string arenaId, std::string endpoint) {
    const std::string payload = BodyOf("arenaId", arenaId);
    Log::Info("GhostRestAPI: payload:{0}", payload);
    const auto reply = BackendReply<Json>::Read(co_await CallAPIQuietly(payload, endpoint, POST));
    reply.LogDelivery("[GhostRestAPI] - RequestAGhostSuccess > {0}", "[GhostRestAPI] - RequestAGhostFailed > {0}");
}

}  // namespace tandor
