#pragma once

#include "platform/engine/animation/curve.h"
#include "platform/engine/render/scene/follow_camera.h"

namespace tandor {

/// Eases the race camera's trembling up and down.
class CameraShakeController : public Component {
public:
    Ref<gfx::FollowCamera> cameraNoise;
    Curve<float> increaseCameraShake{{0, 0}, {1, 1, Ease::OutCubic}};
    Curve<float> decreaseCameraShake{{0, 0}, {1, 1}};
    float normalAmplitudeValue = 0.5f;
    float speedAmplitudeValue = 10;
    float easingDuration = 1;

    void IncreaseCameraShake() { EaseTo(speedAmplitudeValue, increaseCameraShake); }
    void DecreaseCameraShake() { EaseTo(normalAmplitudeValue, decreaseCameraShake); }

private:
    void EaseTo(float gain, const Curve<float>& curve);
    Routine AnimateCameraShake(float target, Curve<float> curve);

    RoutineHandle _easingRoutine;
};

}  // namespace tandor
