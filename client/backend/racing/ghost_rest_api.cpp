/*
 * Posts an arena's id and logs how the delivery went.
 */
#include "client/backend/racing/ghost_rest_api.h"

namespace tandor {

Task<> GhostRestAPI::RequestAGhost(std::string arenaId, std::string endpoint) {
    const std::string payload = BodyOf("arenaId", arenaId);
    Log::Info("GhostRestAPI: payload:{0}", payload);
    // Each callback rebuilds an exchange from the text it receives, with delivery set to true or
    // false, so that both outcomes go through the one reader.
    co_await CallAPI(payload, endpoint, POST,
                     {*this, [](const std::string& reply) { ReadRequestAGhost({true, "", reply}); }},
                     {*this, [](const std::string& error) { ReadRequestAGhost({false, error, ""}); }});
}

void GhostRestAPI::ReadRequestAGhost(const Exchange& exchange) {
    BackendReply<Json>::Read(exchange).LogDelivery("[GhostRestAPI] - RequestAGhostSuccess > {0}",
                                                   "[GhostRestAPI] - RequestAGhostFailed > {0}");
}

}  // namespace tandor
