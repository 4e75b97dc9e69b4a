#pragma once

#include "platform/engine/animation/curve.h"
#include "platform/engine/render/scene/follow_camera.h"

namespace tandor {

/// Eases the race camera's trembling up and down.
class CameraShakeController : public Component {
public:
    Ref<gfx::FollowCamera> cameraNoise;
    gfx::NoiseProfile noiseSettings{.degrees = Vec3(0.03f), .frequency = 9};
    Curve<float> increaseCameraShake{{0, 0}, {1, 1, Ease::OutCubic}};
    Curve<float> decreaseCameraShake{{0, 0}, {1, 1}};
    float normalAmplitudeValue = 0.5f;
    float speedAmplitudeValue = 10;
    float easingDuration = 1;
    bool isBotMoving = false;
    bool isShakeOn = false;

    /// Each takes over from an easing under way, from the gain that it had reached.
    void IncreaseCameraShake() { EaseTo(speedAmplitudeValue, increaseCameraShake); }
    void DecreaseCameraShake() { EaseTo(normalAmplitudeValue, decreaseCameraShake); }
    void StartCameraShake() { cameraNoise->noise = noiseSettings; }
    void StopCameraShake() { cameraNoise->noise.reset(); }

private:
    void EaseTo(float gain, const Curve<float>& curve);
    Routine AnimateCameraShake(float target, Curve<float> curve);

    RoutineHandle _easingRoutine;
};

}  // namespace tandor
