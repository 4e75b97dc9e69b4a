#pragma once

#include "platform/base/time.h"

namespace tandor {

/// The device's clock, corrected to that of the analytics service.
class ClientTimeProvider {
public:
    void AdjustTime(std::int64_t serverUnixSeconds) {
        _offsetSeconds = DateTime::FromUnixSeconds(static_cast<double>(serverUnixSeconds)).SecondsSince(Time::Utc());
    }

    DateTime GetCurrentTime() const { return Time::Utc().AddSeconds(_offsetSeconds); }

private:
    double _offsetSeconds = 0;
};

}  // namespace tandor
