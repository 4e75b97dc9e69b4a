/*
 * Implements the ways in which a screen comes and goes, all reached through SetActiveAsync. The
 * instant and the fading behaviour set the group's alpha themselves. The other two only signal an
 * animator and then wait a fixed time, without watching the clip, so their durations must match
 * the clips they start.
 */
#include "client/screens/appearing/appearing_behaviours.h"

#include "platform/base/time.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/canvas.h"

namespace tandor {
namespace {

/// Also ends when the animator is destroyed, since it will never run then.
Task<> WaitUntilRunning(Ref<Animator> animator) {
    return WaitUntil([animator] { return !animator || animator->IsActiveAndEnabled(); });
}

}  // namespace

Task<> InstantAppearingBehaviour::SetActiveAsync(bool state) {
    const Ref<ui::Group> group = GetObject().GetOrAdd<ui::Group>();
    group->alpha = state ? 1 : 0;
    // A group at alpha 0 could still catch taps, so the pointer is switched along with it.
    group->blocksPointer = state;
    return {};
}

void CanvasGroupAppearingBehaviour::OnCreate() {
    _canvasGroup = GetObject().GetOrAdd<ui::Group>();
    _canvasGroup->alpha = 0;
}

Task<> CanvasGroupAppearingBehaviour::SetActiveAsync(bool show) {
    // The time is tested before it grows, so the last pass overshoots and is clamped to exactly 1.
    // With a duration of 0.15 and frames of 0.1, progress is 0.67, then 1. A duration of 0 jumps
    // straight to the end.
    for (float time = 0; time <= _duration; co_await NextFrame()) {
        time += Time::Delta();
        const float progress = _duration > 0 ? Clamp01(time / _duration) : 1;
        _canvasGroup->alpha = show ? progress : 1 - progress;
    }
}

Task<> AnimationAppearingBehaviour::SetActiveAsync(bool state) {
    co_await WaitUntilRunning(animator);
    animator->SetBool(keyName, state);
    co_await Delay(animationDuration);
}

Task<> TriggerAppearingBehaviour::SetActiveAsync(bool state) {
    co_await WaitUntilRunning(animator);
    animator->SetTrigger(state ? showTrigger : hideTrigger);
    if (const float duration = state ? showDuration : hideDuration; duration > 0) co_await Delay(duration);
}

}  // namespace tandor
