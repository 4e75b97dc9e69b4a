/*
 * Loads the sprite database once into a persistent, registered manager; a manager created later
 * finds the first and destroys its own object.
 */
#include "client/lobby/sprites/sprite_database_manager.h"

#include "client/app/service_locator.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void SpriteDatabaseManager::OnCreate() {
    if (ServiceLocator::TryGet<SpriteDatabaseManager>()) return GetObject().Destroy();

    spriteDatabase = SpriteDatabase::FromAssets();
    GetObject().MakePersistent();
    ServiceLocator::Replace(*this);
}

}  // namespace tandor
