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

    /// None for an arena that the catalogue does not have.
    static std::optional<LeaderboardLook> Of(const LeaderboardRestAPI::Cycle& cycle);
    /// The same for the cycle of this arena, or of the campaign for an empty id.
    static std::optional<LeaderboardLook> Of(const std::string& arenaId);
};

}  // namespace tandor
