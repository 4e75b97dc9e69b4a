#include "client/race_view/camera/field_of_view_controller.h"

#include <algorithm>
#include <cmath>

#include "client/race/running/photon_quantum_helper.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

/// One exact step of a critically damped spring, so a slow frame cannot make it swing.
float Damp(float value, float target, float& velocity, float smoothSeconds, float seconds) {
    const float rate = 2 / std::max(smoothSeconds, 1e-4f);
    const float gap = value - target;
    const float drift = (velocity + rate * gap) * seconds;
    const float decay = std::exp(-rate * seconds);
    velocity = (velocity - rate * drift) * decay;
    return target + (gap + drift) * decay;
}

}  // namespace

void FieldOfViewController::SetFOV(float botVelocity) {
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
    SetFOV(defaultBotSpeed);
}

void FieldOfViewController::OnUpdate() {
    virtualCamera->fieldOfView = Damp(virtualCamera->fieldOfView, _nextFOV, _fovVelocity, smoothTime, Time::Delta());
}

}  // namespace tandor
