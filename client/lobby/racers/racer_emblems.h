/*
 * Picks a racer's faction logo and type icon by building a sprite id and looking it up in the
 * "Factions" or "DrivonType" collection. The sprite service is used without a null check, so it
 * must be registered before either is called.
 */
#pragma once

#include "client/app/service_locator.h"
#include "client/content/racers/bot_data.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/base/text.h"

namespace tandor {

inline ui::Sprite FactionLogoOf(const BotData& racer) {
    return ServiceLocator::Get<SpriteDatabaseManager>()->GetSpriteByIdInCollection("new-logo-" + racer.faction,
                                                                                   "Factions");
}

/// The default racer has an icon of its own.
inline ui::Sprite TypeIconOf(const BotData& racer) {
    // The id decides first, so the default racer's realType plays no part.
    const std::string id =
        racer.id == BotData::DEFAULT_BOT_ID ? "pim_black" : Format("drivon-{0}", EnumName(racer.realType));
    return ServiceLocator::Get<SpriteDatabaseManager>()->GetSpriteByIdInCollection(id, "DrivonType");
}

}  // namespace tandor
