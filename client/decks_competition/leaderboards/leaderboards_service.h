#pragma once

namespace tandor {

/// Holds the leaderboards of the signed-in player.
class LeaderboardsService {
public:
    /// Called after each sign-in.
    static void Init() {}
};

}  // namespace tandor
