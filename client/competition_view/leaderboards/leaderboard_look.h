#pragma once

#include <optional>
#include <string>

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
    static LeaderboardLook Campaign();
    static std::optional<LeaderboardLook> Arena(const std::string& arenaId);
};

}  // namespace tandor
