/*
 * Turns clock readings into frame times and ends the waits that coroutines are suspended on.
 * BeginFrame fixes the times of a frame; Resume then tests the pending waits of one phase and
 * finishes the tasks of those that are due, which runs their waiters inline. The functions of Time
 * read the current scheduler, so they throw when there is none.
 */
#include "platform/base/scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/run_local.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

Scheduler* current = nullptr;

}  // namespace

Scheduler::Scheduler(Clock& clock) : _clock(clock), _startSeconds(clock.Seconds()) {
    if (current) throw std::logic_error("A scheduler is already running.");
    current = this;
}

Scheduler::~Scheduler() {
    // Coroutines go first, while the waits, the run-local values and the current scheduler still
    // exist, because destructors of their variables may use them.
    detail::TaskCore::StopAll();
    _updateWaits.clear();
    _endOfFrameWaits.clear();
    EndRun();
    current = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!current) throw std::logic_error("No scheduler is running.");
    return *current;
}

void Scheduler::BeginFrame() {
    const double realNow = _clock.Seconds() - _startSeconds;
    _realDelta = realNow - std::exchange(_realNow, realNow);
    // The cap comes before the scale: a stall of 2 seconds at scale 0.5 moves game time by 1/3 *
    // 0.5 = 1/6 second.
    _delta = std::min<double>(_realDelta, Time::MAX_DELTA) * _scale;
    _now += _delta;
    ++_frameCount;
}

void Scheduler::Resume(Phase phase) {
    detail::TaskCore::ResumeWaitersOfAbandoned();

    // Waits that begin during this pass are not tested before the next.
    std::vector<PendingWait> waiting;
    for (PendingWait& wait : std::exchange(Waits(phase), {})) {
        if (!TryFinish(wait)) waiting.push_back(std::move(wait));
    }
    // Older waits stay in front, so waits are tested in the order in which they began.
    std::ranges::move(Waits(phase), std::back_inserter(waiting));
    Waits(phase) = std::move(waiting);
}

Task<> Scheduler::Wait(Phase phase, std::function<bool()> isDue, CancellationToken token) {
    auto task = std::make_shared<detail::TaskCore>();
    Waits(phase).push_back({task, std::move(isDue), std::move(token)});
    return Task<>(std::move(task));
}

bool Scheduler::TryFinish(const PendingWait& wait) {
    // Holding the task keeps it alive while its waiters run. If it is gone, isDue must not be
    // called.
    const auto task = wait.task.lock();
    if (!task) return true;

    std::exception_ptr error;
    try {
        // Cancellation is tested first, so it wins over a condition that holds. Whatever is thrown
        // here becomes the task's failure and reaches the waiting coroutine instead of the frame
        // loop.
        wait.token.ThrowIfCanceled();
        if (!wait.isDue()) return false;
    } catch (...) {
        error = std::current_exception();
    }
    task->Finish(error);
    return true;
}

float Time::Delta() {
    return static_cast<float>(Scheduler::Current()._delta);
}

double Time::Now() {
    return Scheduler::Current()._now;
}

float Time::RealDelta() {
    return static_cast<float>(Scheduler::Current()._realDelta);
}

double Time::RealNow() {
    return Scheduler::Current()._realNow;
}

std::int64_t Time::FrameCount() {
    return Scheduler::Current()._frameCount;
}

float Time::Scale() {
    return Scheduler::Current()._scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which halts game time rather than turning it back.
    Scheduler::Current()._scale = std::max(scale, 0.0f);
}

double Time::ClockSeconds() {
    return Scheduler::Current()._clock.Seconds();
}

DateTime Time::Utc() {
    return Scheduler::Current()._clock.Utc();
}

DateTime Time::Local() {
    return Utc().AddSeconds(Scheduler::Current()._clock.UtcOffsetSeconds());
}

}  // namespace tandor
