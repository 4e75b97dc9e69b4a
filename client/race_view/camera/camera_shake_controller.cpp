/*
 * Eases the camera's noise gain to a new level, with one routine at a time.
 */
#include "client/race_view/camera/camera_shake_controller.h"

#include "platform/base/time.h"

namespace tandor {

void CameraShakeController::EaseTo(float gain, const Curve<float>& curve) {
    // Two routines at once would both write the gain each frame.
    _easingRoutine.Stop();
    _easingRoutine = StartRoutine(AnimateCameraShake(gain, curve));
}

// The curve is taken by value, because the routine outlives the call that started it.
Routine CameraShakeController::AnimateCameraShake(float target, Curve<float> curve) {
    const float origin = cameraNoise->amplitudeGain;
    for (float journey = 0; journey <= easingDuration; journey += Time::Delta()) {
        cameraNoise->amplitudeGain = Lerp(origin, target, curve.At(journey / easingDuration));
        co_await NextFrame();
    }
}

}  // namespace tandor
