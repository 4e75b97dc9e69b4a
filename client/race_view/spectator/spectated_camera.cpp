/*
 * Answers from whatever SpectateService is registered; without one the results are false and an
 * empty reference, so callers need not look for the service first.
 */
#include "client/race_view/spectator/spectated_camera.h"

#include "client/app/service_locator.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/spectator/multiplayer_spectator_view.h"

namespace tandor {

bool IsSpectating() {
    const auto spectate = ServiceLocator::TryGet<SpectateService>();
    return spectate && spectate->IsSpectating;
}

Ref<SpectatorCameraController> SpectatedCamera() {
    const auto spectate = ServiceLocator::TryGet<SpectateService>();
    // The service can exist before its view does, so both are tested.
    return spectate && spectate->Spectator ? spectate->Spectator->CameraController : nullptr;
}

}  // namespace tandor
