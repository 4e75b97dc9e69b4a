#pragma once

#include <memory>
#include <vector>

#include "client/backend/competition/leaderboard_rest_api.h"

namespace tandor {

/// One leaderboard: the cycle that counts now, and its ranking once that has been fetched.
struct LeaderboardData {
    /// Its `arenaId` is the leaderboard's key, and empty for the campaign.
    LeaderboardRestAPI::Cycle Cycle;
    std::optional<LeaderboardRestAPI::RankingData> RankingData;

    bool RankingDownloaded() const { return RankingData.has_value(); }
};

/// Holds the signed-in player's leaderboards: the campaign's, and one for each arena that they may enter.
class LeaderboardsService {
public:
    /// The campaign comes first, and then the arenas by id.
    using List = std::vector<std::shared_ptr<LeaderboardData>>;

    static constexpr int SECONDS_TO_RELOAD_LEADERBOARDS = 120;

    /// Called after each sign-in. It forgets the previous player's.
    static Task<> Init();

    /// Loads them anew when there are none, or they have grown old.
    static Task<List> GetLeaderboardList();

    /// Fetches a leaderboard's ranking unless it has one.
    static Task<> GetRanking(std::string arenaId);

    /// Null when the list has none for that arena.
    static std::shared_ptr<LeaderboardData> Find(const List& list, const std::string& arenaId);
};

}  // namespace tandor
