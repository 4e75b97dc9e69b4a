#pragma once

#include <atomic>

#include "platform/base/date_time.h"

namespace tandor {

/// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back.
    virtual double Seconds() const = 0;
    virtual DateTime Utc() const = 0;

    /// How far local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;

    /// Lets the given time pass.
    virtual void Sleep(double seconds) = 0;

    /// The machine's own clock.
    static Clock& System();
};

/// A clock that moves only when told to. Any thread may read it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromUnixSeconds(1'800'000'000), int utcOffsetSeconds = 0)
        : _start(start), _utcOffsetSeconds(utcOffsetSeconds) {}

    void Advance(double seconds) { _seconds += seconds; }
    /// As when the device moves to another time zone.
    void SetUtcOffsetSeconds(int seconds) { _utcOffsetSeconds = seconds; }

    double Seconds() const override { return _seconds; }
    DateTime Utc() const override { return _start.AddSeconds(_seconds); }
    int UtcOffsetSeconds() const override { return _utcOffsetSeconds; }
    void Sleep(double seconds) override { Advance(seconds); }

private:
    DateTime _start;
    std::atomic<int> _utcOffsetSeconds;
    std::atomic<double> _seconds = 0;
};

}  // namespace tandor
