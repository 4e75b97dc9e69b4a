#include "client/backend/racing/arena_rest_api.h"

namespace tandor {

Task<GenericAsyncResponse<std::vector<ArenaAvailability>>> ArenaRestAPI::GetPlayerArenasAccess(
    std::string endpoint, GeneralSessionRequest body) {
    Log::Info("Get Players Arenas access....");
    auto reply = co_await Request<std::vector<ArenaAvailability>>(endpoint, WriteJsonWithoutNulls(body));
    if (!reply.delivered) Log::Error("GetPlayerArenasAccessFailCallback: {0}", reply.transportError);

    // The list counts whatever the error code says, but no list is not an empty one.
    if (!reply.data) co_return {false, reply.transportError};
    std::erase_if(*reply.data,
                  [](const ArenaAvailability& arena) { return arena.access != ArenaAvailability::ACCESS_AVAILABLE; });
    co_return {true, "", *reply.data};
}

Task<GenericAsyncResponse<ArenaCatalogs>> ArenaRestAPI::GetArenaConfig(std::string endpoint,
                                                                       GeneralSessionRequest body) {
    Log::Info("Get Arena Config....");
    const auto reply = co_await Request<std::vector<ArenaCatalog>>(endpoint, WriteJsonWithoutNulls(body));
    reply.LogDelivery("Get Arena Config successfully done: {0}",
                      "GetArenaConfig::GetArenasConfigAccessFailCallback: {0}");
    if (!reply.SucceededWithData()) co_return {false, reply.transportError};

    ArenaCatalogs arenas;
    for (const ArenaCatalog& arena : *reply.data) {
        if (arena.itemId.empty() || arenas.contains(arena.itemId)) {
            Log::Error("The arena '{0}' has no id of its own, and is left out.", arena.displayName);
        } else {
            arenas[arena.itemId] = std::make_shared<ArenaCatalog>(arena);
        }
    }
    co_return {true, "", arenas};
}

}  // namespace tandor
