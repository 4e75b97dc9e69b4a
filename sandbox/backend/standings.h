#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tandor::sandbox {

struct World;

/// A stretch of time, in Unix seconds, that holds its start but not its end.
struct Period {
    /// Periods of one length follow each other without a gap.
    static Period Numbered(int64_t number, int64_t length) { return {number, number * length, (number + 1) * length}; }

    int64_t number = 0;
    int64_t start = 0;
    int64_t end = 0;
};

/// One row of a leaderboard.
struct Standing {
    std::string playerId;
    std::string name;
    int64_t wins = 0;
    int64_t winsADayAgo = 0;
    int64_t rank = 0;          ///< From 1.
    int64_t placesGained = 0;  ///< Since a day ago.
};

bool IsRival(const std::string& playerId);

/// The seeded rivals, the players who won in the period, and `playerId` in any case: most wins first.
/// An empty arena id counts the wins of all arenas.
std::vector<Standing> Standings(World& world, const std::string& arenaId, Period period, const std::string& playerId);

}  // namespace tandor::sandbox
