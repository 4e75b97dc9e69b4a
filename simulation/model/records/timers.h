#pragma once

#include "platform/sim/values/fixed.h"
#include "platform/sim/values/record.h"

namespace tandor::sim {

class SimFrame;

/// Counts seconds of simulation time.
struct Timer {
    Fixed CurrentTime;
    Fixed MaxTime;

    void Initialize(Fixed maxTime) { *this = {.MaxTime = maxTime}; }
    void Reset() { CurrentTime = 0; }
    void Update(const SimFrame& frame);
    bool IsReady() const { return CurrentTime >= MaxTime; }

    SIM_RECORD(16, 293, CurrentTime, MaxTime)
};

/// Becomes ready a number of ticks after it was set.
struct TickTimer {
    std::int32_t NextTick = 0;
    std::int32_t TicksIncrement = 0;

    void Initialize(const SimFrame& frame, int ticksIncrement);
    void Reset(const SimFrame& frame);
    bool IsReady(const SimFrame& frame) const;

    SIM_RECORD(8, 283, NextTick, TicksIncrement)
};

}  // namespace tandor::sim
