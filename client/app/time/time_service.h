#pragma once

#include <cstdint>

#include "platform/base/date_time.h"
#include "platform/base/task.h"

namespace tandor {

/// Whoever can ask the backend for its time: the backend services manager.
class IServerClock {
public:
    virtual ~IServerClock() = default;

    /// Unix seconds; the device's own when the backend does not answer.
    virtual Task<std::int64_t> GetCurrentServerTime() = 0;
};

/// The current time, corrected by how far the backend's clock is from the device's.
class TimeService {
public:
    static constexpr double ONE_MINUTE_IN_SECONDS = 60;

    /// The device's local date and time.
    static DateTime Now();

    /// Unix seconds.
    static std::int64_t NowLong();

    /// Refreshes the offset, and from then on does so every minute for as long as `owner` exists.
    static Task<> Init(Ref<IServerClock> owner);

    /// Asks the clock that was given to `Init`.
    static Task<> UpdateTime();
};

}  // namespace tandor
