/*
 * Holds a season and the player's standing in it, linked by `seasonId`.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// A season of the competition. Times are Unix seconds.
struct SeasonData {
    static constexpr const char* SEASON_STATE_OPEN = "published_open";
    static constexpr const char* SEASON_STATE_CLOSED = "published_closed";
    static constexpr const char* SEASON_STATE_LOCKED = "published_locked";

    std::string id;
    std::int64_t startAt = 0;
    std::int64_t endAt = 0;
    std::int64_t airdropDate = 0;
    std::string seasonState;

    // True for every non-empty state, closed and locked included; false for a record whose state
    // was never filled.
    bool CanShowBadge() const { return !seasonState.empty(); }
};
// A new field must join this list too, or code that walks the described members will not see it.
BOOST_DESCRIBE_STRUCT(SeasonData, (), (id, startAt, endAt, airdropDate, seasonState))

/// Where the player stands in a season.
struct PlayerSeasonStats {
    std::string tandorUserId;
    std::string seasonId;
    int rank = 0;
    int totalPlayers = 0;
    int tasksTotal = 0;
    int tasksCompleted = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerSeasonStats, (), (tandorUserId, seasonId, rank, totalPlayers, tasksTotal, tasksCompleted))

}  // namespace tandor
