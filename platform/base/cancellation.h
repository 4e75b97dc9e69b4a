#pragma once

#include <memory>
#include <stdexcept>

#include "platform/base/ref.h"

namespace tandor {

/// Raised at a wait that was cancelled. When nobody awaits the task that it ends, it is dropped in silence.
class Canceled : public std::runtime_error {
public:
    Canceled() : runtime_error("The operation was canceled.") {}
};

/// Tells a wait to give up. The default one never does.
class CancellationToken {
public:
    CancellationToken() = default;

    /// Cancelled once `owner` is destroyed, as in `co_await Delay(1, *this)`.
    CancellationToken(const Tracked& owner) : _life(owner.WatchLife()) {}

    bool IsCanceled() const { return _life && *_life != Life::Alive; }

    void ThrowIfCanceled() const {
        if (IsCanceled()) throw Canceled();
    }

private:
    std::shared_ptr<const Life> _life;
};

/// Hands out tokens, and cancels them on request or when it goes.
class CancellationSource {
public:
    CancellationToken Token() const { return *_current; }

    /// Cancels the tokens given so far. Later ones start fresh.
    void Cancel() { _current = std::make_unique<Tracked>(); }

private:
    std::unique_ptr<Tracked> _current = std::make_unique<Tracked>();
};

}  // namespace tandor
