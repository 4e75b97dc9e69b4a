/*
 * Turns a racer's speed into a target angle, and eases the camera towards that target every frame.
 */
#include "client/race_view/camera/field_of_view_controller.h"

#include <algorithm>
#include <cmath>

#include "client/race/running/photon_quantum_helper.h"
#include "platform/base/time.h"
#include "platform/engine/animation/smooth_damp.h"

namespace tandor {

void FieldOfViewController::SetFOV(float botVelocity) {
    // With angles of 53, 58 and 74 and a default speed of 0.45, a speed of 0.55 gives 66 degrees,
    // and one of 0 would give 22 and is held at 53.
    const float widening = (botVelocity - defaultBotSpeed) * fovTransitionSpeed * (maxFieldOfView - defaultFieldOfView);
    _nextFOV = std::clamp(defaultFieldOfView + widening, minFieldOfView, maxFieldOfView);
}

void FieldOfViewController::OnStart() {
    if (const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame()) {
        const auto& effects = frame->InitialEffects().initialEffects;
        const auto speed =
            std::ranges::find(effects, sim::EEffectTypeBehavior::Speed, &sim::CardEffectData::EffectType);
        if (speed != effects.end()) defaultBotSpeed = speed->Value.AsFloat();
    }
    // The default speed yields no widening, so the target starts at the default view and not at 0.
    SetFOV(defaultBotSpeed);
}

void FieldOfViewController::OnUpdate() {
    virtualCamera->fieldOfView =
        SmoothDamp(virtualCamera->fieldOfView, _nextFOV, _fovVelocity, smoothTime, Time::Delta());
}

}  // namespace tandor
