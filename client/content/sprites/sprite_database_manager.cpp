/*
 * Keeps one sprite database alive across scenes and answers sprite and texture lookups through the
 * service locator.
 */
#include "client/content/sprites/sprite_database_manager.h"

#include "client/app/service_locator.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void SpriteDatabaseManager::OnCreate() {
    // A later scene that brings its own manager has it destroyed here, so the registered instance
    // and its database stay in use.
    if (ServiceLocator::TryGet<SpriteDatabaseManager>()) return GetObject().Destroy();

    // Loaded before the registration below, so whoever finds the service finds it filled.
    spriteDatabase = SpriteDatabase::FromAssets();
    GetObject().MakePersistent();
    ServiceLocator::Replace(*this);
}

ui::Sprite SpriteDatabaseManager::FindSprite(std::string_view id) {
    const auto sprites = ServiceLocator::TryGet<SpriteDatabaseManager>();
    return sprites ? sprites->GetSpriteById(id) : ui::Sprite{};
}

ui::Sprite SpriteDatabaseManager::FindSpriteInCollection(std::string_view id, std::string_view collectionId) {
    const auto sprites = ServiceLocator::TryGet<SpriteDatabaseManager>();
    return sprites ? sprites->GetSpriteByIdInCollection(id, collectionId) : ui::Sprite{};
}

gfx::Texture SpriteDatabaseManager::FindTexture(std::string_view id) {
    const auto sprites = ServiceLocator::TryGet<SpriteDatabaseManager>();
    return sprites ? sprites->GetTextureById(id) : gfx::Texture{};
}

}  // namespace tandor
