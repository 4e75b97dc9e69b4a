/*
 * Assembles the spectator's view: the view component on the root and, on a child object, the
 * camera controller with its free camera. The shoulder camera is only handed over as a template,
 * from which the controller makes the rig when it first has a racer to follow.
 */
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/effects/vfx_manager.h"
#include "client/race_view/spectator/multiplayer_spectator_view.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "client/race_view/track/track_scene.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/engine/render/scene/fog.h"

namespace tandor {
namespace {

/// Starts high over the start gate, looking down the track.
void AddFreeCamera(SpectatorCameraController& cameras) {
    Object& container = *cameras.GetObject().AddChild("FreeCamera");
    // The container is what gets switched on and off, while the flier inside it is what moves and
    // turns.
    container.SetActive(false);
    Object& flier = *container.AddChild("Flier");
    flier.transform.localPosition = {0, 30, -40};
    cameras.FreeCameraContainer = container;
    cameras.FreeCameraTransform = flier;
    cameras.FreeCamera = AddTrackCamera(flier);
    if (const auto effects = ServiceLocator::TryGet<VFXManager>()) {
        flier.AddChild("Fog")->Add<gfx::Fog>(effects->GetSceneFogMaterial());
    }
}

}  // namespace

void BuildMultiplayerSpectatorView(Object& root) {
    const auto view = root.Add<MultiplayerSpectatorView>();
    Object& cameras = *root.AddChild("SpectatorCamera");
    // MultiplayerSpectatorView switches this on when the intro ends.
    cameras.SetActive(false);
    view->CameraController = cameras.Add<SpectatorCameraController>();
    view->CameraController->ShoulderCameraTemplate = BuildCameraRig;
    AddFreeCamera(*view->CameraController);
}

}  // namespace tandor
