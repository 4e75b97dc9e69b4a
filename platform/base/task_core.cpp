/*
 * Carries a coroutine from wait to wait and passes its outcome on. SuspendUntil stores the handle
 * and joins the awaited task's waiters; Finish resumes them at once, while Abandon leaves them to
 * ResumeWaitersOfAbandoned. The destructor of the promise chooses between the two.
 */
#include "platform/base/task_core.h"

#include <utility>

#include "platform/base/cancellation.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"

namespace tandor::detail {
namespace {

RunLocal<StopList> coroutines;
RunLocal<std::vector<std::shared_ptr<TaskCore>>> abandoned;

}  // namespace

TaskCore::~TaskCore() {
    if (!_error || _errorSeen) return;
    try {
        // Rethrown to tell a cancellation, which is not logged, from other failures.
        std::rethrow_exception(_error);
    } catch (const Canceled&) {
    } catch (...) {
        Log::Exception();
    }
}

void TaskCore::RethrowFailure() {
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

void TaskCore::Finish(std::exception_ptr error) {
    if (std::exchange(_done, true)) return;
    _error = std::move(error);
    ResumeWaiters();
}

void TaskCore::Abandon() {
    if (std::exchange(_done, true)) return;
    _error = std::make_exception_ptr(Canceled());
    if (!_waiters.empty()) abandoned->push_back(shared_from_this());
}

void TaskCore::Stop() {
    if (_done) return;

    // Destroying the coroutine releases its promise's hold on this object, which may be the last.
    const auto self = shared_from_this();
    // A running coroutine has no stored handle, so just the flag is set, and SuspendUntil discards
    // it at its next wait.
    _stopping = true;
    if (const auto nested = _nested.lock()) nested->Stop();
    if (_suspended) std::exchange(_suspended, nullptr).destroy();
}

void TaskCore::Suspend(std::coroutine_handle<> coroutine) {
    _suspended = coroutine;
    if (!std::exchange(_listed, true)) coroutines->Add(weak_from_this());
}

void TaskCore::SuspendUntil(std::coroutine_handle<> coroutine, TaskCore& awaited) {
    Suspend(coroutine);
    // The coroutine counts as suspended here, so it may be destroyed. Its awaiter dies with it,
    // hence the immediate return.
    if (_stopping) return Stop();
    awaited._waiters.push_back(shared_from_this());
}

void TaskCore::Resume() {
    // The handle is cleared first because the coroutine may suspend again before resume() returns,
    // and stores a new one.
    if (_suspended) std::exchange(_suspended, nullptr).resume();
}

void TaskCore::ResumeWaiters() {
    for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
}

void TaskCore::ResumeWaitersOfAbandoned() {
    for (const auto& task : std::exchange(*abandoned, {})) task->ResumeWaiters();
}

void TaskCore::StopAll() {
    coroutines->StopAll();
}

PromiseBase::~PromiseBase() {
    // A coroutine that ends and one that is destroyed at a wait both come through here, since
    // final_suspend does not suspend.
    if (_ranToEnd) {
        _core->Finish(std::move(_error));
    } else {
        _core->Abandon();
    }
}

void PromiseBase::BelongTo(const Tracked& owner) {
    _pin = owner.TakePin();
    if (!_pin) owner.StopWhenFreed(_core);
}

}  // namespace tandor::detail
