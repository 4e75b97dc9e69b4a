#pragma once

#include <string>

#include "client/race/running/entity_view_updater.h"

namespace tandor {

/// Tells a race scene how to show projectiles, traps, obstacles, pips and scrap.
void AddEntityViews(EntityViewUpdater& views);

/// Whether a card's projectile or trap has a look of its own. One that the server adds later borrows another's.
bool HasEntityLook(const std::string& cardId);

}  // namespace tandor
