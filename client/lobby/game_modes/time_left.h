#pragma once

#include <algorithm>
#include <cstdint>

namespace tandor {

/// A length of time as a countdown shows it. Time that has run out is all zeros.
struct TimeLeft {
    std::int64_t days, hours, minutes, seconds;

    static TimeLeft Of(std::int64_t totalSeconds) {
        const std::int64_t left = std::max<std::int64_t>(totalSeconds, 0);
        return {left / 86'400, left / 3'600 % 24, left / 60 % 60, left % 60};
    }
};

}  // namespace tandor
