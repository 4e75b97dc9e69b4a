#pragma once

#include <optional>
#include <string>

#include "client/backend/competition/leaderboard_rest_api.h"
#include "platform/engine/ui/drawing/sprite.h"

namespace tandor {

/// How the campaign's or an arena's leaderboard is presented.
struct LeaderboardLook {
    std::string title;
    std::string type;
    ui::Sprite picture;
    Color color;

    /// The campaign's for an empty id. None for an arena that the catalogue does not have.
    static std::optional<LeaderboardLook> Of(const std::string& arenaId);
    /// The same for a cycle: the campaign's when the cycle is the campaign's.
    static std::optional<LeaderboardLook> Of(const LeaderboardRestAPI::Cycle& cycle);
    static LeaderboardLook Campaign();
    static std::optional<LeaderboardLook> Arena(const std::string& arenaId);
};

}  // namespace tandor
