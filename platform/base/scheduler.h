#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/task.h"

namespace tandor {

/// Keeps the frame's time and ends the waits that are due. There is one at a time, and its life is one run: when it
/// goes, the coroutines still waiting and every `RunLocal` go with it.
class Scheduler {
public:
    enum class Phase { Update, EndOfFrame };

    explicit Scheduler(Clock& clock);
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    static Scheduler& Current();

    void BeginFrame();
    void Resume(Phase phase);

    /// The wait is forgotten once nobody holds its task, so `isDue` may refer to its waiter's variables.
    Task<> Wait(Phase phase, std::function<bool()> isDue, CancellationToken token);

private:
    friend class Time;

    struct PendingWait {
        std::weak_ptr<detail::TaskCore> task;
        std::function<bool()> isDue;
        CancellationToken token;
    };

    std::vector<PendingWait>& Waits(Phase phase) { return phase == Phase::Update ? _updateWaits : _endOfFrameWaits; }
    static bool TryFinish(const PendingWait& wait);

    Clock& _clock;
    double _startSeconds;
    double _realNow = 0;
    double _realDelta = 0;
    double _now = 0;
    double _delta = 0;
    float _scale = 1;
    std::int64_t _frameCount = 0;

    std::vector<PendingWait> _updateWaits;
    std::vector<PendingWait> _endOfFrameWaits;
};

}  // namespace tandor
