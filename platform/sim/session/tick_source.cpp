#include "platform/sim/session/tick_source.h"

#include <algorithm>

namespace tandor::sim {

void LocalTickSource::Advance(double seconds) {
    // Nobody else is waiting, so a long pause holds the race instead of fast-forwarding it.
    constexpr double LONGEST_STEP_SECONDS = 0.25;
    _elapsedTicks += std::clamp(seconds, 0.0, LONGEST_STEP_SECONDS) * TICKS_PER_SECOND;
}

int LocalTickSource::TargetTick() const {
    // The screen refreshes at the tick rate. Rounding keeps its jitter from giving no tick now and two the next time.
    return static_cast<int>(_elapsedTicks + 0.5);
}

void LocalTickSource::Submit(int tick, const TickInput& local) {
    _submittedTick = tick;
    _submitted = local;
}

bool LocalTickSource::Take(int tick, TickInput& confirmed) {
    if (tick != _submittedTick) return false;
    confirmed = _submitted;
    return true;
}

bool RecordedTickSource::Take(int, TickInput& confirmed) {
    if (_ticks.empty()) return false;
    confirmed = std::move(_ticks.front());
    _ticks.pop_front();
    return true;
}

}  // namespace tandor::sim
