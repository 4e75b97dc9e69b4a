#include "simulation/model/records/timers.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

void Timer::Update(const SimFrame& frame) {
    CurrentTime += frame.DeltaTime();
}

void TickTimer::Initialize(const SimFrame& frame, int ticksIncrement) {
    TicksIncrement = ticksIncrement;
    Reset(frame);
}

void TickTimer::Reset(const SimFrame& frame) {
    // The period may come from a peer's set-up record, so the sum has to be allowed to wrap.
    NextTick = static_cast<std::int32_t>(std::int64_t{frame.Number()} + TicksIncrement);
}

bool TickTimer::IsReady(const SimFrame& frame) const {
    return frame.Number() >= NextTick;
}

}  // namespace tandor::sim
