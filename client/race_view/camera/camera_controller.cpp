/*
 * Points the virtual camera at a helper object that follows the target bot, and sets up its field
 * of view and fog. Init must come before SetTarget, which works through the helper that Init
 * creates.
 */
#include "client/race_view/camera/camera_controller.h"

#include "client/app/service_locator.h"
#include "client/race_view/camera/camera_follow_object.h"
#include "client/race_view/camera/field_of_view_controller.h"
#include "client/race_view/effects/vfx_manager.h"
#include "client/race_view/scene_effects/fog_trigger.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {

void CameraController::Init(BotView& target) {
    const auto followed = Object::Create("CameraFollowObject", cameraFollowObjectTemplate);
    _cameraFollowObject = followed->Get<CameraFollowObject>();
    SetTarget(target);

    virtualCamera->follow = virtualCamera->lookAt = followed;
    virtualCamera->fieldOfView = fieldOfViewController->DefaultFieldOfView();

    fogGameObject->tag = FogTrigger::PLAYER_TAG;
    AssignFogMaterial();
}

void CameraController::SetTarget(BotView& target) {
    _cameraFollowObject->InitCameraFollow(target);
}

void CameraController::SetFieldOfView(float velocity) {
    // A zero or negative velocity leaves the field of view as it is.
    if (velocity > 0) fieldOfViewController->SetFOV(velocity);
}

void CameraController::AssignFogMaterial() {
    const gfx::Material fog = ServiceLocator::Get<VFXManager>()->GetSceneFogMaterial();
    if (fog) fogGameObject->Get<gfx::MeshRenderer>()->SetMaterial(fog);
}

void CameraController::OnDestroy() {
    // The helper is an object of its own, so it is destroyed explicitly; it is absent if Init
    // never ran.
    if (_cameraFollowObject) _cameraFollowObject->GetObject().Destroy();
}

}  // namespace tandor
