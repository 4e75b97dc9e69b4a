#include "client/startup/ghost/bootstrap_ghost_ai.h"

#include "client/app/content/addressable_manager.h"
#include "client/app/remote_config/remote_config_service.h"

namespace tandor {

void BootstrapGhostAI::Initialize() {
    RegisterAllServices();
    StartServices();
}

// No connectivity probe: a ghost that cannot reach the backend learns it from its sign-in, and quits.
Task<> BootstrapGhostAI::StartServices() {
    co_await _remoteConfigService->InitializeAsync();
    // The race scene is loaded through the content system, which needs no initial download here.
    if (addressableManager) {
        addressableManager->SetActive(true);
        addressableManager->StartOnceThereIsInternet();
    }
    InitializeServicesThatRequireInternet();
}

}  // namespace tandor
