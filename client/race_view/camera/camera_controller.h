#pragma once

#include "platform/engine/objects/object.h"
#include "platform/engine/render/scene/follow_camera.h"

namespace tandor {

class BotView;
class CameraFollowObject;
class CameraShakeController;
class FieldOfViewController;

/// The root of a camera rig that chases one racer.
class CameraController : public Component {
public:
    Ref<gfx::FollowCamera> virtualCamera;
    Ref<gfx::Camera> camera;
    Ref<Object> fogGameObject;
    Ref<FieldOfViewController> fieldOfViewController;
    Ref<CameraShakeController> cameraShakeController;
    Template cameraFollowObjectTemplate;

    void Init(BotView& target);
    void SetTarget(BotView& target);

    /// Takes the racer's speed in track units a tick. A racer that stands still changes nothing.
    void SetFieldOfView(float velocity);

    void SetCameraState(bool enable) { camera->SetEnabled(enable); }
    void Disable() { SetActive(false); }
    void AssignFogMaterial();

protected:
    void OnDestroy() override;

private:
    Ref<CameraFollowObject> _cameraFollowObject;
};

/// The template of the race camera: `Object::Create("RaceCamera", BuildCameraRig)->Get<CameraController>()`.
void BuildCameraRig(Object& rig);

}  // namespace tandor
