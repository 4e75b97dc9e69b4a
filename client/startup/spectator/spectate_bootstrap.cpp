/*
 * Starts the client for a spectator by overriding three steps of Bootstrap: services are
 * registered before StartApp runs, the remote configuration step just updates the environment, and
 * the spectator menu loads once the game manager reports that it is initialized.
 */
#include "client/startup/spectator/spectate_bootstrap.h"

#include "client/race/game_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {

void SpectateBootstrap::Initialize() {
    // Persistent because this object's own routine later loads another scene.
    GetObject().MakePersistent();
    if (webglLoader) webglLoader->SetActive(true);
    RegisterAllServices();
    StartApp();
}

Task<> SpectateBootstrap::InitializeServicesWhenRemoteConfigsReady() {
    TryUpdateEnvironmentConfig();
    co_return;
}

Routine SpectateBootstrap::WaitGameInitializationToStartLoadingUI() {
    Log::Info("WaitGameInitializationToStartLoadingUI");
    co_await WaitUntil([this] { return gameManager->GameInitialized(); });
    Log::Info("Game Initialized, load menu");
    co_await Scenes::Load(SpectateService::MENU_SPECTATOR_SCENE, menuScene);
}

}  // namespace tandor
