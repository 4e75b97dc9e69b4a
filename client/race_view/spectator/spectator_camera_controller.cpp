/*
 * Runs one of two cameras in each update, chosen by Mode. Each path first makes sure that its own
 * camera is on and the other off, so a change of Mode takes effect at the next update. The
 * shoulder rig is made once, when there are racers to follow, and is afterwards only switched on
 * and off. Each successful change of racer is announced through EvtChangeBotCameraView.
 */
#include "client/race_view/spectator/spectator_camera_controller.h"

#include "client/app/service_locator.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/racers/bot_view.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/sim/frame/tick_input.h"

namespace tandor {
namespace {

/// The camera moves by the simulation's step in every rendered frame, so that it goes faster as the frame rate rises.
constexpr float FIXED_STEP_SECONDS = 1.0f / sim::TICKS_PER_SECOND;

/// How far one held key moves the free camera along its own axes, at a speed of 1.
Vec3 HeldDirection(const Transform& camera) {
    Vec3 direction{0};
    const auto add = [&](Key key, Vec3 axis) {
        // Axes add up without being normalised: W and S cancel out, and W with D moves about 1.41
        // times as far as W alone.
        if (Input::KeyHeld(key)) direction += axis;
    };
    add(Key::W, camera.Forward());
    add(Key::S, -camera.Forward());
    add(Key::D, camera.Right());
    add(Key::A, -camera.Right());
    add(Key::Q, camera.Up());
    add(Key::E, -camera.Up());
    return direction;
}

}  // namespace

void SpectatorCameraController::OnUpdate() {
    if (Mode == SpectateMode::Shoulder)
        ShoulderCameraUpdate();
    else
        FreeCameraUpdate();
}

void SpectatorCameraController::FreeCameraUpdate() {
    CheckFreeCameraState();
    Transform& camera = FreeCameraTransform->transform;
    camera.SetPosition(camera.Position() + HeldDirection(camera) * (MoveSpeed * FIXED_STEP_SECONDS));

    const Vec2 mouse = Input::MouseDelta() * MOUSE_AXIS_PER_PIXEL;
    // Ten pixels make one turn of the mouse axis, which at a Sensitivity of 300 adds 300 degrees
    // divided by the tick rate.
    yaw += mouse.x * Sensitivity * FIXED_STEP_SECONDS;
    pitch -= mouse.y * Sensitivity * FIXED_STEP_SECONDS;
    // The rotation is rebuilt from the two stored angles each time, so no roll can build up.
    camera.localRotation = Euler({pitch, yaw, 0});
}

void SpectatorCameraController::CheckFreeCameraState() {
    // An active container means that the switch has been made already, so the rest runs only on
    // the way in.
    if (FreeCameraContainer->IsActiveSelf()) return;
    // The free camera goes on from where it was left, wherever the shoulder camera has been since.
    FreeCameraContainer->SetActive(true);
    if (_shoulderCamController && _shoulderCamController->GetObject().IsActiveSelf())
        _shoulderCamController->SetActive(false);
}

void SpectatorCameraController::ShoulderCameraUpdate() {
    if (!simulationManager) simulationManager = ServiceLocator::TryGet<RaceSceneSimulationManager>();
    if (!simulationManager) return;
    const RaceSceneSimulationManager& race = *simulationManager;
    const int views = static_cast<int>(race.ActiveBotViews().size());
    // The order matters: with fewer than two views, neither is the rig made nor the free camera
    // switched off.
    if (views < 2 || !CheckShoulderCameraState(race)) return;

    if (Input::MouseDown(MouseButton::Left)) {
        // Wraps at the end: with 4 views, 3 is followed by 0.
        botIndexTarget = botIndexTarget + 1 >= views ? 0 : botIndexTarget + 1;
        ChangeBotTarget(race);
    }
    if (Input::MouseDown(MouseButton::Right)) {
        // Wraps the other way: with 4 views, 0 is followed by 3.
        botIndexTarget = botIndexTarget - 1 < 0 ? views - 1 : botIndexTarget - 1;
        ChangeBotTarget(race);
    }
}

bool SpectatorCameraController::CheckShoulderCameraState(const RaceSceneSimulationManager& race) {
    if (FreeCameraContainer->IsActiveSelf()) FreeCameraContainer->SetActive(false);
    if (_shoulderCamController) {
        if (!_shoulderCamController->GetObject().IsActiveSelf()) _shoulderCamController->SetActive(true);
        return true;
    }

    const int first = PlayersRefContainer::SpectatorInitialPlayerRef.Index();
    const Ref<BotView> view = race.GetBotView(sim::PlayerSlot::FromIndex(first));
    // Nothing has been created at this point, so the next update simply tries again.
    if (!view) return false;
    _shoulderCamController = GetObject().AddChild("ShoulderCamera", ShoulderCameraTemplate)->Get<CameraController>();
    _shoulderCamController->Init(*view);
    _shoulderCamController->SetActive(true);
    botIndexTarget = first;
    // The rig already has its racer from Init; this call also raises the event, so listeners learn
    // of the first racer as they do of later ones.
    ChangeBotTarget(race);
    return true;
}

void SpectatorCameraController::ChangeBotTarget(const RaceSceneSimulationManager& race) {
    const sim::PlayerSlot player = sim::PlayerSlot::FromIndex(botIndexTarget);
    const Ref<BotView> view = race.GetBotView(player);
    // Without a view the camera stays on its racer and no event is raised, but botIndexTarget has
    // already moved, so the next click goes on from there.
    if (!view) return;
    _shoulderCamController->SetTarget(*view);
    EvtChangeBotCameraView.Raise(player, *view);
}

}  // namespace tandor
