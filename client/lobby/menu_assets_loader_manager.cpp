/*
 * Loads the menu scene, fills it with its managers and backdrop, and then frees the memory that is
 * no longer needed.
 */
#include "client/lobby/menu_assets_loader_manager.h"

#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/kit/kit.h"
#include "client/lobby/options/post_processing_manager.h"
#include "client/lobby/sprites/sprite_database_manager.h"
#include "client/lobby/sprites/ui_material_database_manager.h"

namespace tandor {
namespace {

/// The databases are made here because their pictures come with the initial content.
void BuildMenuScene(Object& scene) {
    scene.AddChild("SpriteDatabaseManager")->Add<SpriteDatabaseManager>();
    scene.AddChild("UIMaterialDatabaseManager")->Add<UIMaterialDatabaseManager>();
    scene.AddChild("PostProcessingManager")->Add<PostProcessingManager>();
    kit::Backdrop(scene.AddChild("Background")->Add<ui::Canvas>(-1));
}

}  // namespace

// Registered so that others can find it, and persistent because LoadMenuScene must outlive the
// very scene change that it waits for.
void MenuAssetsLoaderManager::OnCreate() {
    ServiceLocator::Register<MenuAssetsLoaderManager>(*this);
    GetObject().MakePersistent();
}

Task<> MenuAssetsLoaderManager::LoadMenuScene(bool /*isLoadFromRace*/) {
    // The release has to wait for the load to end, when the scene being left no longer holds its
    // content. Arrivals from a race and from start-up take the same path.
    co_await Scenes::Load(MENU_SCENE, BuildMenuScene);
    AddressableManager::ReleaseMemory();
}

}  // namespace tandor
