#pragma once

#include <memory>

#include "platform/base/task.h"

namespace tandor {

/// A coroutine that waits to be started, and that can be stopped at any of its waits.
///
/// `Component::StartRoutine` starts one and stops it with its object. A routine awaited by another is a part of that
/// one and stops with it; a `Task` that it awaits goes on alone.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::ReturningPromise<void> {
        template <class... Args>
        explicit promise_type(Args&... arguments) {
            BelongToFirst(std::addressof(arguments)...);
        }

        Routine get_return_object() {
            _core->Suspend(std::coroutine_handle<promise_type>::from_promise(*this));
            return Routine(_core);
        }

        std::suspend_always initial_suspend() { return {}; }
    };

    Routine(Routine&&) = default;

    ~Routine() {
        if (_unstarted) _unstarted->Stop();
    }

    /// Runs the routine up to its first wait. It is in `owner` from the start, so even that stretch can stop it.
    std::weak_ptr<detail::TaskCore> Start(StopList& owner) && {
        const auto core = std::move(_unstarted);
        owner.Add(core);
        core->Resume();
        return core;
    }

    detail::Awaiter<void> AwaitFrom(detail::TaskCore& waiter) const {
        auto core = std::move(_unstarted);
        waiter.Adopt(core);
        if (!waiter.IsStopping()) core->Resume();
        return {waiter, std::move(core)};
    }

private:
    explicit Routine(std::shared_ptr<detail::TaskCore> core) : _unstarted(std::move(core)) {}

    mutable std::shared_ptr<detail::TaskCore> _unstarted;
};

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::TaskCore> core) : _core(std::move(core)) {}

    bool IsRunning() const {
        const auto core = _core.lock();
        return core && !core->IsDone() && !core->IsStopping();
    }

    void Stop() const {
        if (const auto core = _core.lock()) core->Stop();
    }

private:
    std::weak_ptr<detail::TaskCore> _core;
};

}  // namespace tandor
