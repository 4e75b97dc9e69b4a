/*
 * Borrows the camera that already belongs to player 0's racer instead of making one, and points it
 * at other racers. Each update tries to take the camera over until that succeeds, and only then
 * reads the keys. The public stepping methods make the same check, so they can be called at any
 * time. A successful step retargets the camera before it raises the event.
 */
#include "client/race_view/spectator/test_track_camera_controller.h"

#include "client/app/service_locator.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/racers/bot_view.h"
#include "platform/engine/input/input.h"

namespace tandor {

void TestTrackCameraController::OnCreate() {
    ServiceLocator::Replace(*this);
}

void TestTrackCameraController::OnDestroy() {
    ServiceLocator::Unregister(*this);
}

void TestTrackCameraController::OnUpdate() {
    if (!TakeOverCamera()) return;
    if (Input::KeyDown(Key::E)) NextBot();
    if (Input::KeyDown(Key::Q)) PreviousBot();
}

bool TestTrackCameraController::TakeOverCamera() {
    if (!simulationManager) simulationManager = ServiceLocator::TryGet<RaceSceneSimulationManager>();
    // The count is taken each time, even after the takeover, so stepping pauses whenever fewer
    // than two views are active.
    if (!simulationManager || ActiveViewCount() < 2) return false;
    if (shoulderCamController) return true;

    const std::vector<Ref<BotView>> views = simulationManager->ActiveBotViews();
    for (std::size_t index = 0; index < views.size(); ++index) {
        // Both conditions must hold: player 0's view is passed over while it has no camera, and a
        // later call searches again.
        if (views[index]->PlayerRef() != sim::PlayerSlot::FromIndex(0) || !views[index]->CameraController()) continue;
        shoulderCamController = views[index]->CameraController();
        botIndexTarget = static_cast<int>(index);
        return true;
    }
    return false;
}

int TestTrackCameraController::ActiveViewCount() const {
    return static_cast<int>(simulationManager->ActiveBotViews().size());
}

void TestTrackCameraController::NextBot() {
    // Past this check the manager and the camera are set and there are at least two views, which
    // the lines below rely on.
    if (!TakeOverCamera()) return;
    // With 3 views, the index goes 0, 1, 2 and back to 0.
    botIndexTarget = botIndexTarget + 1 >= ActiveViewCount() ? 0 : botIndexTarget + 1;
    ChangeBotTarget();
}

void TestTrackCameraController::PreviousBot() {
    if (!TakeOverCamera()) return;
    botIndexTarget = botIndexTarget - 1 < 0 ? ActiveViewCount() - 1 : botIndexTarget - 1;
    ChangeBotTarget();
}

void TestTrackCameraController::ChangeBotTarget() {
    const sim::PlayerSlot player = sim::PlayerSlot::FromIndex(botIndexTarget);
    const Ref<BotView> view = simulationManager->GetBotView(player);
    // The camera keeps its racer and listeners hear nothing, though the index has moved on.
    if (!view) return;
    shoulderCamController->SetTarget(*view);
    EvtChangeBotCameraView.Raise(player);
}

}  // namespace tandor
