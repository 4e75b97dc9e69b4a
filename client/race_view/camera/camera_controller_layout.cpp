/*
 * Assembles the race camera rig on one object and wires its parts together. A single FollowCamera
 * is handed both to the lens, which drives its field of view, and to the shake controller, which
 * drives its noise. That camera must therefore exist before either of them is wired. Fog and two
 * streams of dust complete the rig.
 */
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/camera/camera_follow_object.h"
#include "client/race_view/camera/camera_shake_controller.h"
#include "client/race_view/camera/field_of_view_controller.h"
#include "client/race_view/scene_effects/base_speed_lines_controller.h"
#include "client/race_view/track/track_scene.h"
#include "platform/engine/animation/particles/particles.h"
#include "platform/engine/render/scene/fog.h"
#include "platform/engine/space/trigger_volume.h"

namespace tandor {
namespace {

// The camera looks over the racer's head at the lane ahead, and keeps its feet above the hand of cards.
Ref<gfx::FollowCamera> AddChase(Object& rig) {
    const auto chase = rig.Add<gfx::FollowCamera>();
    chase->offset = {0, 9.8f, -20.5f};
    chase->lookOffset = {0, 2.2f, 15};
    chase->turnLag = 0.06f;
    return chase;
}

// With the default fovTransitionSpeed of 5, each 0.1 of speed above 0.45 widens the view by 0.1 *
// 5 * (74 - 58) = 8 degrees. The maximum of 74 is reached at a speed of 0.65, and the minimum of
// 53 at about 0.39.
Ref<FieldOfViewController> AddLens(Object& rig, Ref<gfx::FollowCamera> chase) {
    const auto lens = rig.Add<FieldOfViewController>();
    lens->virtualCamera = chase;
    lens->minFieldOfView = 53;
    lens->defaultFieldOfView = 58;
    lens->maxFieldOfView = 74;
    lens->defaultBotSpeed = 0.45f;
    lens->smoothTime = 0.35f;
    return lens;
}

Ref<Object> AddFog(Object& rig) {
    const auto fog = rig.AddChild("Fog");
    fog->Add<gfx::Fog>(gfx::Fog::MakeMaterial(CLEAR, 0, 1));
    fog->Add<Collider>();
    return fog;
}

/// Specks of dust that stream past on both sides, and leave the lanes clear.
void AddSlipstreams(Object& rig) {
    // At 14 specks a second that live 0.55 seconds, about 8 are in the air on each side. They fade
    // in over the first half of their life, so that none pops into view.
    for (const float side : {-1.f, 1.f}) {
        const auto dust = AddParticles(rig, {.rate = 14,
                                             .lifetime = 0.55f,
                                             .area = {34, 36, 20},
                                             .direction = -FORWARD,
                                             .cone = 0,
                                             .size = {0.2f, 0.35f},
                                             .streak = 0.035f,
                                             .color = WHITE.WithAlpha(0.5f),
                                             .colorOverLife = {{0, CLEAR}, {0.5f, WHITE}}});
        dust->GetTransform().localPosition = {side * 34, 10, 130};
        dust->GetObject().Add<BaseSpeedLinesController>()->targetParticleSystem = dust;
    }
}

}  // namespace

void BuildCameraRig(Object& rig) {
    const auto controller = rig.Add<CameraController>();
    controller->camera = AddTrackCamera(rig);
    controller->virtualCamera = AddChase(rig);
    controller->fieldOfViewController = AddLens(rig, controller->virtualCamera);
    controller->cameraShakeController = rig.Add<CameraShakeController>();
    controller->cameraShakeController->cameraNoise = controller->virtualCamera;
    controller->fogGameObject = AddFog(rig);
    // No follow object is made here. The controller gets only the recipe that puts a
    // CameraFollowObject on the object it is given.
    controller->cameraFollowObjectTemplate = [](Object& followed) { followed.Add<CameraFollowObject>(); };
    AddSlipstreams(rig);
}

}  // namespace tandor
