/*
 * Gathers an arena's name, colour and pictures into one value. The remote configuration is asked
 * first for the name and colour, and the sprites are found by ids made from the arena's item and
 * track.
 */
#include "client/lobby/arenas/arena_look.h"

#include "client/app/remote_config/remote_config_records.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/engine/text/rich_text.h"

namespace tandor {

ArenaLook ArenaLook::Of(const ArenaCatalog& arena) {
    // May be empty: the title then falls back to the catalogue's name, and the colour stays unset.
    const auto config = RemoteConfigs::Get<ArenaUIConfigs>().GetArenaUIData(arena.itemId);
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    return {
        .title = config ? config->ArenaUIItemTitle : arena.displayName,
        .color = config ? ParseColor(config->ArenaUIItemBackgroundColorHex) : std::nullopt,
        .background = sprites->GetSpriteByIdInCollection(arena.itemId, "arena_backgrounds"),
        .track = sprites->GetSpriteById("isometric_" + arena.track_id),
        .logo = sprites->GetSpriteById("logo_" + arena.track_id),
    };
}

}  // namespace tandor
