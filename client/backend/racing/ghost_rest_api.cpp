#include "client/backend/racing/ghost_rest_api.h"

namespace tandor {

Task<> GhostRestAPI::RequestAGhost(std::string arenaId, std::string endpoint) {
    const std::string payload = BodyOf("arenaId", arenaId);
    Log::Info("GhostRestAPI: payload:{0}", payload);
    const auto reply = co_await RequestQuietly<Json>(endpoint, payload);
    reply.LogDelivery("[GhostRestAPI] - RequestAGhostSuccess > {0}", "[GhostRestAPI] - RequestAGhostFailed > {0}");
}

}  // namespace tandor
