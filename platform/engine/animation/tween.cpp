/*
 * Creates tweens and drives them. Each one has a shared state, which its handles change, and a
 * coroutine that seeks that state to the elapsed time every frame. Adding a tween to a sequence
 * makes its own coroutine leave, and from then on the sequence's seeking moves it. A list of weak
 * pointers lets `KillAll` find states without keeping them alive.
 */
#include "platform/engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/base/time.h"
#include "platform/engine/animation/tween_state.h"

namespace tandor {
namespace {

RunLocal<std::vector<std::weak_ptr<TweenState>>> everyTween;

Task<> Play(std::shared_ptr<TweenState> state) {
    for (double elapsed = 0; state->IsLive();) {
        // Waiting first leaves time for the chained calls to set the tween up, and for a sequence
        // to claim it, before anything moves.
        co_await NextFrame();
        if (state->inSequence) break;
        elapsed += state->realTime ? Time::RealDelta() : Time::Delta();
        state->Seek(elapsed);
    }
}

void AddMember(TweenState& sequence, float start, const std::shared_ptr<TweenState>& member) {
    member->inSequence = true;
    sequence.members.push_back({start, member});
    // The length is read once, here, so a later change to the member does not stretch the round. A
    // member of 0.5 s that starts at 0.5 makes the round at least 1 s long.
    sequence.roundSeconds = std::max(sequence.roundSeconds, start + member->TotalSeconds());
}

}  // namespace

Tween::Tween(const Ref<const Tracked>& target, float seconds, std::function<Step()> begin)
    : _state(std::make_shared<TweenState>()) {
    _state->target = target;
    _state->roundSeconds = seconds > 0 ? seconds : 0;
    _state->begin = std::move(begin);

    // Clearing out expired entries on each creation keeps the list from growing without end.
    std::erase_if(*everyTween, [](const auto& tween) { return tween.expired(); });
    everyTween->push_back(_state);
    _playing = Play(_state);
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (_state) _state->delaySeconds = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::Loop(int rounds) const {
    if (_state) _state->rounds = rounds == FOREVER ? FOREVER : std::max(rounds, 1);
    return *this;
}

Tween Tween::Yoyo(int rounds) const {
    if (_state) _state->yoyo = true;
    return Loop(rounds);
}

Tween Tween::InRealTime() const {
    if (_state) _state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return !_playing.IsDone() && _state->IsLive();
}

void Tween::Kill() const {
    if (_state) _state->ended = true;
}

void Tween::Complete() const {
    // The completion callback may overwrite this handle.
    const std::shared_ptr<TweenState> state = _state;
    if (!state) return;
    // An endless tween has no last moment to show, so it is only ended.
    if (std::isfinite(state->TotalSeconds())) state->Seek(state->TotalSeconds());
    // Seeking to its end does not end a member of a sequence, so that it can play again; this
    // does.
    state->ended = true;
}

void Tween::KillAll(const Ref<const Tracked>& target) {
    for (const auto& tween : *everyTween) {
        // Members of a sequence are matched by their own target, so the rest of the sequence can
        // go on without them.
        if (const auto state = tween.lock(); state && state->target == target) state->ended = true;
    }
}

Sequence::Sequence(const Ref<const Tracked>& target) : Tween(target, 0, {}) {}

Sequence Sequence::Then(const Tween& tween) const {
    if (tween._state) AddMember(*_state, _state->roundSeconds, tween._state);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // After a 1 s and a 2 s tween in a row, a joined one starts at 1, with the second.
    if (tween._state) AddMember(*_state, _state->members.empty() ? 0 : _state->members.back().start, tween._state);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    return Then(Tween(_state->target, seconds, {}));
}

Sequence Sequence::Call(Callback<> callback) const {
    // A tween of no length completes as soon as the sequence reaches it. Since members are not
    // ended by that, a looping sequence calls again in each round.
    return Then(Tween(_state->target, 0, {}).OnComplete(std::move(callback)));
}

}  // namespace tandor
