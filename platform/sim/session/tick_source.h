#pragma once

#include <deque>

#include "platform/sim/frame/tick_input.h"

namespace tandor::sim {

/// Where a session's ticks come from: it keeps the clock, hears the local players, and has the last word on each tick.
class TickSource {
public:
    virtual ~TickSource() = default;

    /// Called at the start of every session update with the real time that has passed.
    virtual void Advance(double /*seconds*/) {}

    /// The tick that should be on screen now. The session predicts up to it where confirmed ticks fall short.
    virtual int TargetTick() const { return 0; }

    /// For how many ticks beyond the target the local players are asked, trading response time for fewer rollbacks.
    virtual int InputDelay() const { return 0; }

    /// What the local players want for a tick; other slots are blank. Ticks rise, and skip those already confirmed.
    /// Each command and record is submitted once, so a source that gets one too late must put it in a later tick.
    virtual void Submit(int /*tick*/, const TickInput& /*local*/) {}

    /// Hands over the final input of a tick, or returns false when it is not known yet. Ticks are taken in order.
    virtual bool Take(int tick, TickInput& confirmed) = 0;

    /// Called for every `Session::CHECKSUM_INTERVAL`-th verified tick of a session that is not local.
    virtual void ReportChecksum(int /*tick*/, std::uint64_t /*checksum*/) {}
};

/// The source of a race on one machine, which confirms every tick as it was submitted.
class LocalTickSource : public TickSource {
public:
    void Advance(double seconds) override;
    int TargetTick() const override;
    void Submit(int tick, const TickInput& local) override;
    bool Take(int tick, TickInput& confirmed) override;

private:
    double _elapsedTicks = 0;
    int _submittedTick = 0;
    TickInput _submitted;
};

/// Ticks that are final already, run as fast as the session takes them: a recording, or a referee's feed.
class RecordedTickSource : public TickSource {
public:
    void Append(TickInput tick) { _ticks.push_back(std::move(tick)); }
    bool Take(int tick, TickInput& confirmed) override;

private:
    std::deque<TickInput> _ticks;
};

}  // namespace tandor::sim
