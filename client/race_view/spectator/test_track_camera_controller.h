#pragma once

#include "platform/base/event.h"
#include "platform/engine/objects/object.h"
#include "platform/sim/values/handles.h"

namespace tandor {

class CameraController;
class RaceSceneSimulationManager;

/// On a test track, takes over the race camera of player 0's racer and moves it from racer to racer: E to the next,
/// Q back. It registers itself, for the test panels.
class TestTrackCameraController : public Component {
public:
    /// The racer that the camera now follows.
    Event<sim::PlayerSlot> EvtChangeBotCameraView;

    void NextBot();
    void PreviousBot();

    /// -1 until the camera has been taken over.
    int BotIndexTarget() const { return botIndexTarget; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// False while there are not yet two racers, or player 0's racer has no camera.
    bool TakeOverCamera();
    int ActiveViewCount() const;
    void ChangeBotTarget();

    Ref<RaceSceneSimulationManager> simulationManager;
    Ref<CameraController> shoulderCamController;
    int botIndexTarget = -1;
};

}  // namespace tandor
