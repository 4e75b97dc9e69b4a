#pragma once

#include "platform/base/event.h"
#include "platform/engine/objects/object.h"
#include "platform/sim/values/handles.h"

namespace tandor {

namespace gfx {
class Camera;
}
class BotView;
class CameraController;
class RaceSceneSimulationManager;

/// The spectator's two cameras: one that flies freely on the keys and the mouse, and a race camera rig over the
/// shoulder of one racer, which the mouse buttons move on to the next racer or back.
class SpectatorCameraController : public Component {
public:
    enum class SpectateMode { Free = 0, Shoulder = 1 };

    /// Turns of the mouse axes for a pixel that the mouse moves.
    static constexpr float MOUSE_AXIS_PER_PIXEL = 0.1f;

    /// The racer that the shoulder camera now follows.
    Event<sim::PlayerSlot, BotView&> EvtChangeBotCameraView;

    SpectateMode Mode = SpectateMode::Shoulder;
    /// Track units a second of the simulation.
    float MoveSpeed = 100;
    /// Degrees a second of the simulation for a turn of a mouse axis.
    float Sensitivity = 300;

    Ref<Object> FreeCameraContainer;
    /// Moves and turns the free camera.
    Ref<Object> FreeCameraTransform;
    Ref<gfx::Camera> FreeCamera;

    /// Its root has a `CameraController`.
    Template ShoulderCameraTemplate;
    /// Empty until the shoulder camera has first been wanted.
    Ref<CameraController> ShoulderCamController() const { return _shoulderCamController; }

    /// The number of the player followed; -1 before the shoulder camera has followed anyone.
    int BotIndexTarget() const { return botIndexTarget; }

protected:
    void OnUpdate() override;

private:
    void FreeCameraUpdate();
    void CheckFreeCameraState();
    void ShoulderCameraUpdate();
    /// False while there is no racer to follow yet.
    bool CheckShoulderCameraState(const RaceSceneSimulationManager& race);
    void ChangeBotTarget(const RaceSceneSimulationManager& race);

    Ref<RaceSceneSimulationManager> simulationManager;
    Ref<CameraController> _shoulderCamController;
    int botIndexTarget = -1;
    /// The free camera's angles, in degrees.
    float yaw = 0, pitch = 0;
};

}  // namespace tandor
