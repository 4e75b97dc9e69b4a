#include "platform/engine/animation/tween_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"

namespace tandor {
namespace {

/// Comes before anything that starts at 0.
constexpr float BEFORE_START = -1;

}  // namespace

float TweenState::TotalSeconds() const {
    return rounds == Tween::FOREVER ? INFINITY : delaySeconds + roundSeconds * static_cast<float>(rounds);
}

void TweenState::Seek(double seconds) {
    if (!IsLive() || (seconds < delaySeconds && !_shown)) return;
    const Moment moment = MomentAt(seconds);
    const std::optional<Moment> before = std::exchange(_shown, moment);
    if (moment == before) return;

    // A sequence finishes a round before it starts the next, so that none of its calls is passed over.
    if (const int lastRound = before ? before->round : 0; moment.round > lastRound && !members.empty()) {
        Show(lastRound, roundSeconds);
        if (!yoyo) ShowMembers(BEFORE_START);
    }
    Show(moment.round, moment.seconds);

    if (!moment.isEnd || !IsLive()) return;
    ended = !inSequence;
    Guarded(onComplete);
}

TweenState::Moment TweenState::MomentAt(double seconds) const {
    if (seconds >= TotalSeconds()) return {rounds - 1, roundSeconds, true};
    const double played = seconds - delaySeconds;
    if (played < 0) return {0, BEFORE_START};
    if (roundSeconds <= 0) return {};

    const int round = static_cast<int>(std::min(played / roundSeconds, 1e9));
    if (round == rounds) return {round - 1, roundSeconds};
    return {round, static_cast<float>(std::fmod(played, roundSeconds))};
}

void TweenState::Show(int round, float seconds) {
    const bool backwards = yoyo && round % 2 == 1;
    const float time = backwards ? roundSeconds - seconds : seconds;
    ShowMembers(time);
    if (!begin) return;

    if (!_step) _step = begin();
    const float progress = roundSeconds > 0 ? time / roundSeconds : static_cast<float>(time >= 0 && !backwards);
    _step(Eased(ease, progress));
}

// Where two members change the same thing, the one that is reached last must have the last word.
void TweenState::ShowMembers(float seconds) {
    const bool rewinding = seconds < std::exchange(_membersShownAt, seconds);
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count && IsLive(); ++i) {
        const Member member = members[rewinding ? count - 1 - i : i];
        const float total = member.state->TotalSeconds();

        // Adding as the sequence did, rather than subtracting, keeps rounding from leaving a member just short.
        member.state->Seek(seconds >= member.start + total ? total : seconds - member.start);
    }
}

}  // namespace tandor
