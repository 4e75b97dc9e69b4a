#pragma once

#include <optional>
#include <string>

#include "client/backend/records/arena_catalog.h"
#include "platform/engine/ui/drawing/sprite.h"

namespace tandor {

/// How an arena is presented, from the remote configuration and the sprite database.
struct ArenaLook {
    /// The catalogue's name, when the configuration has none.
    std::string title;
    std::optional<Color> color;
    ui::Sprite background, track, logo;

    static ArenaLook Of(const ArenaCatalog& arena);
};

}  // namespace tandor
