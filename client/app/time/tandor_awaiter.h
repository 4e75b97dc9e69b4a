#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Waits on the scaled game clock.
class TandorAwaiter {
public:
    static constexpr float OneSecondDelay = 1.0f;
    static constexpr float HalfSecondDelay = 0.5f;

    static Task<> OneSecondCoroutine() { return Delay(OneSecondDelay); }
    static Task<> HalfSecondCoroutine() { return Delay(HalfSecondDelay); }

    /// Gives true. Unlike `Delay`, it does not yield for a delay of 0 or less.
    static Task<bool> DelayAsync(float secondsDelay);

    /// The wait ends with the owner, or when the handle stops it.
    static RoutineHandle WaitAndRun(Component& owner, float delay, Callback<> callback);
    static Routine EWaitAndRun(float timeToWait, Callback<> callback);
};

}  // namespace tandor
