/*
 * Offers each season request twice: as a coroutine that goes to the backend, and as a static
 * reader that turns a finished exchange into the same typed response without an instance.
 */
#pragma once

#include <string>

#include "client/backend/records/season_data.h"
#include "client/backend/transport/base_rest_api.h"

namespace tandor {

/// Reads the current season and the player's standing in one.
class SeasonRestAPI : public BaseRestAPI {
public:
    Task<GenericAsyncResponse<SeasonData>> GetCurrentSeason(std::string endpoint);
    Task<GenericAsyncResponse<PlayerSeasonStats>> GetPlayerSeasonStats(std::string endpoint, std::string seasonId);

    static GenericAsyncResponse<SeasonData> ReadCurrentSeason(const Exchange& exchange);
    static GenericAsyncResponse<PlayerSeasonStats> ReadPlayerSeasonStats(const Exchange& exchange);
};

}  // namespace tandor
