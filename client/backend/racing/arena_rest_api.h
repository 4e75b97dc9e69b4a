#pragma once

#include <string>
#include <vector>

#include "client/backend/records/arena_availability.h"
#include "client/backend/records/arena_catalog.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/general_session_request.h"

namespace tandor {

/// Reads the arenas, and which of them the player may enter.
class ArenaRestAPI : public BaseRestAPI {
public:
    /// Lists only the available arenas.
    Task<GenericAsyncResponse<std::vector<ArenaAvailability>>> GetPlayerArenasAccess(std::string endpoint,
                                                                                     GeneralSessionRequest body);

    /// An arena without an id, or with that of an earlier one, is logged and left out.
    Task<GenericAsyncResponse<ArenaCatalogs>> GetArenaConfig(std::string endpoint, GeneralSessionRequest body);

    static GenericAsyncResponse<std::vector<ArenaAvailability>> ReadPlayerArenasAccess(const Exchange& exchange);
    static GenericAsyncResponse<ArenaCatalogs> ReadArenaConfig(const Exchange& exchange);
};

}  // namespace tandor
