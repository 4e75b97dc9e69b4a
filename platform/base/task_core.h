#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/ref.h"

// The machinery under task.h and routine.h.

namespace tandor::detail {

/// The outcome of a task, those who wait for it, and the coroutine (if any) that works on it.
class TaskCore : public Stoppable, public std::enable_shared_from_this<TaskCore> {
public:
    /// Logs a failure that nobody has looked at.
    ~TaskCore() override;

    bool IsDone() const { return _done; }
    bool HasSucceeded() const { return _done && !_error; }
    void RethrowFailure();

    /// Ends the task and resumes its waiters before returning. Only the first call counts.
    void Finish(std::exception_ptr error = nullptr);

    /// Cancels the task from a place where waiters cannot safely run, such as a destructor. They resume next frame.
    void Abandon();

    /// Discards the coroutine at the wait that it is in, or at its next one when it is running.
    void Stop() override;
    bool IsStopping() const { return _stopping; }

    void Suspend(std::coroutine_handle<> coroutine);
    void SuspendUntil(std::coroutine_handle<> coroutine, TaskCore& awaited);
    void Resume();

    /// `nested` is part of this coroutine's work, and is stopped with it.
    void Adopt(const std::shared_ptr<TaskCore>& nested) { _nested = nested; }

    static void ResumeWaitersOfAbandoned();
    static void StopAll();

private:
    void ResumeWaiters();

    std::vector<std::shared_ptr<TaskCore>> _waiters;
    std::weak_ptr<TaskCore> _nested;
    std::coroutine_handle<> _suspended;
    std::exception_ptr _error;
    bool _done = false;
    bool _errorSeen = false;
    bool _stopping = false;
    bool _listed = false;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskCore {};

template <class T>
struct Awaiter {
    TaskCore& waiter;
    std::shared_ptr<TaskCore> awaited;

    bool await_ready() const { return awaited->IsDone() && !waiter.IsStopping(); }
    void await_suspend(std::coroutine_handle<> coroutine) { waiter.SuspendUntil(coroutine, *awaited); }

    T await_resume() {
        awaited->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *static_cast<TaskState<T>&>(*awaited).value;
    }
};

/// What the promises of tasks and routines share.
class PromiseBase {
public:
    explicit PromiseBase(std::shared_ptr<TaskCore> core) : _core(std::move(core)) {}
    ~PromiseBase();

    /// Keeps the object of a member coroutine in place, or failing that ends the coroutine with the object.
    void BelongTo(const Tracked& owner);

    std::suspend_never final_suspend() noexcept {
        _ranToEnd = true;
        return {};
    }

    void unhandled_exception() { _error = std::current_exception(); }

    /// Only tasks and routines can be awaited, so every wait can be stopped.
    template <class Awaitable>
    auto await_transform(const Awaitable& awaitable) {
        return awaitable.AwaitFrom(*_core);
    }

protected:
    template <class First = void, class... Rest>
    void BelongToFirst([[maybe_unused]] First* first = nullptr, Rest*...) {
        if constexpr (std::is_convertible_v<First*, const Tracked*>) BelongTo(*first);
    }

    std::shared_ptr<TaskCore> _core;

private:
    Pin _pin;
    std::exception_ptr _error;
    bool _ranToEnd = false;
};

template <class T>
struct ReturningPromise : PromiseBase {
    ReturningPromise() : PromiseBase(std::make_shared<TaskState<T>>()) {}
    void return_value(T value) { static_cast<TaskState<T>&>(*_core).value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase {
    ReturningPromise() : PromiseBase(std::make_shared<TaskCore>()) {}
    void return_void() {}
};

}  // namespace tandor::detail
