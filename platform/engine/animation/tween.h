#pragma once

#include <functional>
#include <memory>

#include "platform/base/task.h"
#include "platform/engine/animation/ease.h"

namespace tandor {

class TweenState;

/// A handle to a change over time; tweens.h has the usual ones. It plays from the next frame on whether or not the
/// handle is kept, and ends with its target. Awaiting it waits until it has ended, in whatever way.
///
///     co_await tween::Scale(badge, 1.2f, 0.3f).SetEase(Ease::OutBack).Delay(0.1f);
class Tween {
public:
    static constexpr int FOREVER = -1;

    /// Takes the eased progress: 0 at the start and 1 at the end.
    using Step = std::function<void(float)>;

    /// A handle to nothing, on which everything may be called.
    Tween() = default;

    /// `begin` is called when the delay is over, so that it can look at where things stand by then.
    Tween(const Ref<const Tracked>& target, float seconds, std::function<Step()> begin);

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// Passes once, before the first round.
    Tween Delay(float seconds) const;
    /// Plays so many rounds in all, each from the start.
    Tween Loop(int rounds = FOREVER) const;
    /// Plays so many rounds in all, every second one backwards.
    Tween Yoyo(int rounds = FOREVER) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// Not called when the tween is killed.
    Tween OnComplete(Callback<> callback) const;

    bool IsPlaying() const;

    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end; an endless tween is killed.
    void Complete() const;

    /// Kills every tween that was made for the target.
    static void KillAll(const Ref<const Tracked>& target);

    detail::Awaiter<void> AwaitFrom(detail::TaskCore& waiter) const { return _playing.AwaitFrom(waiter); }

private:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
    Task<> _playing;
};

/// Tweens, pauses and calls in a row, which play as one tween. Set a tween up before adding it.
///
///     Sequence(*this).Then(tween::Fade(dot, 0.1f, 0.5f)).Wait(0.2f).Yoyo();
class Sequence : public Tween {
public:
    explicit Sequence(const Ref<const Tracked>& target);

    /// Starts after everything added so far.
    Sequence Then(const Tween& tween) const;
    /// Starts together with what was added last.
    Sequence Join(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback<> callback) const;
};

}  // namespace tandor
