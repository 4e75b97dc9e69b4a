/*
 * Reads which arenas the player may enter, and the catalogue of all arenas keyed by id. The two
 * readers judge a reply differently: the access list is used whenever it is present, while the
 * catalogue also needs the reply to have succeeded.
 */
#include "client/backend/racing/arena_rest_api.h"

namespace tandor {

Task<GenericAsyncResponse<std::vector<ArenaAvailability>>> ArenaRestAPI::GetPlayerArenasAccess(
    std::string endpoint, GeneralSessionRequest body) {
    Log::Info("Get Players Arenas access....");
    co_return ReadPlayerArenasAccess(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

Task<GenericAsyncResponse<ArenaCatalogs>> ArenaRestAPI::GetArenaConfig(std::string endpoint,
                                                                       GeneralSessionRequest body) {
    Log::Info("Get Arena Config....");
    co_return ReadArenaConfig(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

GenericAsyncResponse<std::vector<ArenaAvailability>> ArenaRestAPI::ReadPlayerArenasAccess(const Exchange& exchange) {
    const auto reply = BackendReply<std::vector<ArenasData>>::Read(exchange);
    if (!reply.delivered) Log::Error("GetPlayerArenasAccessFailCallback: {0}", reply.transportError);

    // The list counts whatever the error code says, but no list is not an empty one.
    if (!reply.data) return {false, reply.transportError};
    std::vector<ArenaAvailability> available;
    for (const ArenasData& arena : *reply.data) {
        // Arenas with any other access value are dropped, so a successful response with an empty
        // list means that none is open to the player.
        if (arena.access == ArenaAvailability::ACCESS_AVAILABLE) available.push_back({arena.itemId, arena.access});
    }
    return {true, "", available};
}

GenericAsyncResponse<ArenaCatalogs> ArenaRestAPI::ReadArenaConfig(const Exchange& exchange) {
    const auto reply = BackendReply<std::vector<ArenaCatalog>>::Read(exchange);
    reply.LogDeliveredReply("Get Arena Config successfully done: {0}",
                            "GetArenaConfig::GetArenasConfigAccessFailCallback: {0}");
    if (!reply.SucceededWithData()) return {false, reply.transportError};

    ArenaCatalogs arenas;
    for (const ArenaCatalog& arena : *reply.data) {
        // The first arena with an id wins: of the ids "a", "a" and an empty one, only the first
        // entry is kept. The log gives the display name because the id cannot tell these arenas
        // apart.
        if (arena.itemId.empty() || arenas.contains(arena.itemId)) {
            Log::Error("The arena '{0}' has no id of its own, and is left out.", arena.displayName);
        } else {
            // Copies the arena into shared ownership, since the reply it came from ends with this
            // method.
            arenas[arena.itemId] = std::make_shared<ArenaCatalog>(arena);
        }
    }
    return {true, "", arenas};
}

}  // namespace tandor
