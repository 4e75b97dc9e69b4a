#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/animation/tween.h"

namespace tandor {

/// What a `Tween` is a handle to: a span of time that can be shown at any moment of it, forwards or backwards.
class TweenState {
public:
    /// A tween inside a sequence.
    struct Member {
        float start = 0;
        std::shared_ptr<TweenState> state;
    };

    Ref<const Tracked> target;
    std::function<Tween::Step()> begin;
    std::vector<Member> members;
    Callback<> onComplete;
    float roundSeconds = 0;
    float delaySeconds = 0;
    int rounds = 1;
    Ease ease = Ease::OutQuad;
    bool yoyo = false;
    bool realTime = false;
    bool inSequence = false;
    bool ended = false;

    bool IsLive() const { return !ended && target; }

    /// With the delay and every round; infinite for an endless tween.
    float TotalSeconds() const;

    /// Shows the tween as it is so long after it was made.
    void Seek(double seconds);

private:
    /// A round, and the time into it.
    struct Moment {
        int round = 0;
        float seconds = 0;
        bool isEnd = false;

        bool operator==(const Moment&) const = default;
    };

    Moment MomentAt(double seconds) const;
    void Show(int round, float seconds);
    void ShowMembers(float seconds);

    Tween::Step _step;
    std::optional<Moment> _shown;
    float _membersShownAt = 0;
};

}  // namespace tandor
