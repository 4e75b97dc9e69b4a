/*
 * Runs one animator state without a blend, and stops it before raising `Ended`, so that a handler
 * can play it again.
 */
#include "platform/engine/animation/timeline.h"

namespace tandor {

void Timeline::OnAttach() {
    _animator = GetObject().Add<Animator>();
    _script = &_animator->AddState(STATE, {.seconds = _seconds, .blend = 0}).OnEnd({*this, &Timeline::Finish});
}

void Timeline::Finish() {
    if (!IsPlaying()) return;
    Stop();
    Ended.Raise();
}

}  // namespace tandor
