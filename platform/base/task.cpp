/*
 * Builds the ready-made waits on top of Scheduler::Wait. The delays share WaitForClock and differ
 * in the clock function they pass, while WhenAll and RunAfter are coroutines that await other
 * tasks.
 */
#include "platform/base/task.h"

#include "platform/base/scheduler.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

Task<> WaitForClock(double (*now)(), double seconds, CancellationToken token) {
    // Frame times are sums of inexact steps; without the slack a second at 60 frames could take 61.
    constexpr double SLACK_SECONDS = 1e-6;

    const double end = now() + seconds - SLACK_SECONDS;
    // The frame test makes a delay of 0 last until a later frame, since its end has already
    // passed: one begun in frame 10 ends in frame 11 at the earliest.
    const std::int64_t frame = Time::FrameCount();
    return Scheduler::Current().Wait(
        Scheduler::Phase::Update, [=] { return Time::FrameCount() > frame && now() >= end; }, std::move(token));
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    // Awaiting in turn holds up none of the tasks, as they run on their own. The failure kept is
    // the first in list order, not in time.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

Task<> NextFrame(CancellationToken token) {
    return Delay(0, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return Scheduler::Current().Wait(Scheduler::Phase::EndOfFrame, [] { return true; }, std::move(token));
}

Task<> Delay(double seconds, CancellationToken token) {
    return WaitForClock(Time::Now, seconds, std::move(token));
}

Task<> RealDelay(double seconds, CancellationToken token) {
    return WaitForClock(Time::RealNow, seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // A cancelled token skips the condition and still goes to the scheduler, whose next update
    // pass fails the task.
    if (!token.IsCanceled() && condition()) return {};
    return Scheduler::Current().Wait(Scheduler::Phase::Update, std::move(condition), std::move(token));
}

Task<> RunAfter(double seconds, Callback<> callback, CancellationToken token) {
    // Cancellation throws from this wait, so the callback is then not called.
    co_await Delay(seconds, token);
    callback();
}

}  // namespace tandor
