#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/cancellation.h"
#include "platform/base/task_core.h"

namespace tandor {

/// A coroutine that starts at once, runs to its end whether or not anyone keeps it, and resumes its waiters inline.
///
/// A member coroutine of a `Tracked` pins its object, so it may go on after that is destroyed. A failure that nobody
/// awaits is logged. Any number of coroutines may await one task, and awaiting a finished one does not yield.
/// Parameters go by value, and a lambda that is a coroutine captures nothing.
template <class T = void>
class Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        template <class... Args>
        explicit promise_type(Args&... arguments) {
            this->BelongToFirst(std::addressof(arguments)...);
        }

        Task get_return_object() { return Task(this->_core); }
        std::suspend_never initial_suspend() { return {}; }
    };

    /// A task that has already finished.
    Task()
        requires std::is_void_v<T>
        : _core(std::make_shared<detail::TaskCore>()) {
        _core->Finish();
    }

    /// Forgets the type of the result.
    template <class Other>
        requires(std::is_void_v<T> && !std::is_void_v<Other>)
    Task(const Task<Other>& other) : _core(other._core) {}

    explicit Task(std::shared_ptr<detail::TaskCore> core) : _core(std::move(core)) {}

    bool IsDone() const { return _core->IsDone(); }
    bool HasSucceeded() const { return _core->HasSucceeded(); }

    /// The result of a finished task. Throws what the task threw.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished.");
        return AwaitFrom(*_core).await_resume();
    }

    detail::Awaiter<T> AwaitFrom(detail::TaskCore& waiter) const { return {waiter, _core}; }

private:
    template <class>
    friend class Task;

    std::shared_ptr<detail::TaskCore> _core;
};

/// A task that is ended by hand. Only the first ending counts, and when the last copy goes it is cancelled.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(State()); }
    bool IsDone() const { return State()->IsDone(); }

    void Complete() const
        requires std::is_void_v<T>
    {
        State()->Finish();
    }

    template <class Value = T>
    void Complete(Value&& value) const {
        if (IsDone()) return;
        State()->value.emplace(std::forward<Value>(value));
        State()->Finish();
    }

    void Fail(std::exception_ptr error) const { State()->Finish(std::move(error)); }
    void Cancel() const { Fail(std::make_exception_ptr(Canceled())); }

private:
    struct Shared {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Shared() { state->Abandon(); }
    };

    // A copy, because a waiter may destroy this source while it is being resumed.
    std::shared_ptr<detail::TaskState<T>> State() const { return _shared->state; }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// Ends when all have ended, with the first failure among them if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

// Each wait is tested once a frame, after the updates. A cancelled one raises `Canceled`.

Task<> NextFrame(CancellationToken token = {});

/// Ends after this frame has been drawn.
Task<> EndOfFrame(CancellationToken token = {});

/// Waits for game time, and for at least one frame.
Task<> Delay(double seconds, CancellationToken token = {});

/// The same, whatever the time scale.
Task<> RealDelay(double seconds, CancellationToken token = {});

/// Does not yield when the condition already holds.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Calls back after a delay in game time.
Task<> RunAfter(double seconds, Callback<> callback, CancellationToken token = {});

}  // namespace tandor
