/*
 * Leaves a trail by reusing a fixed ring of after-images. SlowMotionVFX wakes the next image at
 * each interval, and the image then drifts and fades by itself until it switches itself off.
 */
#include "client/race_view/effects/slow_motion_vfx.h"

#include "platform/base/task.h"
#include "platform/base/time.h"
#include "platform/engine/animation/smooth_damp.h"

namespace tandor {

void SlowMotionFrameVFX::Activate(IBotView& botView, const std::string& vfxId) {
    VFX::Activate(botView, vfxId);
    _currentSliderValue = 1;
    _velocity = 0;
}

void SlowMotionFrameVFX::OnUpdate() {
    _currentSliderValue = SmoothDamp(_currentSliderValue, 0, _velocity, smoothTime, Time::Delta());
    // Drift slows along with the fade: at trailSpeed 22 and half opacity it is 11 units a second.
    GetTransform().localPosition -= FORWARD * _currentSliderValue * trailSpeed * Time::Delta();
    meshRenderer->OwnMaterial().Set("_Alpha", _currentSliderValue);
    // An image too faint to see would still cost its pixels.
    if (_currentSliderValue < 0.01f) Deactivate();
}

void SlowMotionVFX::Activate(IBotView& botView, const std::string& vfxId) {
    VFX::Activate(botView, vfxId);
    _currentIndex = 0;
    StartRoutine(SpawnTrail());
    botView.SlowDown();
}

void SlowMotionVFX::Deactivate() {
    // A repeated call must not reset the racer's speed again.
    if (!IsActiveAndEnabled()) return;
    VFX::Deactivate();
    HideFrames();
    _botView->ResetSpeed();
}

Routine SlowMotionVFX::SpawnTrail() {
    while (true) {
        ActivateNextFrame();
        co_await Delay(timeBetweenFrames);
    }
}

void SlowMotionVFX::ActivateNextFrame() {
    SlowMotionFrameVFX& frame = *slowMotionFrames[_currentIndex];
    // The image has drifted since its last use. Eight images at 0.3 s apart come round every 2.4
    // s, after index 7 wraps to 0.
    frame.GetTransform().localPosition = frameInitialLocalPosition;
    frame.Activate(*_botView, _vfxId);
    _currentIndex = (_currentIndex + 1) % slowMotionFrames.size();
}

void SlowMotionVFX::HideFrames() const {
    for (const auto& frame : slowMotionFrames) frame->SetActive(false);
}

}  // namespace tandor
