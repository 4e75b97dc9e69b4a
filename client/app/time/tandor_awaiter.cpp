/*
 * Builds its waits on Delay: one form is a task to await, the other a routine that the owner runs
 * and that ends by calling back.
 */
#include "client/app/time/tandor_awaiter.h"

namespace tandor {

Task<bool> TandorAwaiter::DelayAsync(float secondsDelay) {
    if (secondsDelay > 0) co_await Delay(secondsDelay);
    co_return true;
}

RoutineHandle TandorAwaiter::WaitAndRun(Component& owner, float delay, Callback<> callback) {
    return owner.StartRoutine(EWaitAndRun(delay, std::move(callback)));
}

// Takes the callback by value, because the coroutine outlives the call that starts it.
Routine TandorAwaiter::EWaitAndRun(float timeToWait, Callback<> callback) {
    co_await Delay(timeToWait);
    callback();
}

}  // namespace tandor
