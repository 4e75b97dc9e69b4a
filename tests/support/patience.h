#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/base/text.h"

namespace tandor::test {

/// How many times longer than usual the tests wait on the machine's clock: TANDOR_PATIENCE, a positive number, or 1.
/// Every wait of a test that a slow or busy machine stretches scales by this, and by no constant of its own.
inline double PatienceScale() {
    static const std::optional<double> scale = []() -> std::optional<double> {
        const char* setting = std::getenv("TANDOR_PATIENCE");
        if (!setting) return 1.0;
        const std::optional<float> parsed = ParseFloat(setting);
        if (!parsed || !(*parsed > 0)) return std::nullopt;
        return *parsed;
    }();
    if (!scale) throw std::invalid_argument("TANDOR_PATIENCE must be a positive number of times, such as 2");
    return *scale;
}

/// As long as a test waits on the machine's clock where it would wait `seconds` on an idle one.
inline double Patience(double seconds) {
    return seconds * PatienceScale();
}

/// Thrown by a wait that ran out. Its message names what it waited for.
class TimedOut : public std::runtime_error {
public:
    TimedOut(double seconds, std::string_view what)
        : std::runtime_error(Format("Timed out after {0} s waiting for {1}", seconds, what)) {}
};

/// Looks again every few milliseconds until `done` holds, and throws `TimedOut` after `Patience(seconds)`.
inline void WaitOnTheClock(const std::function<bool()>& done, double seconds, std::string_view what) {
    Clock& clock = Clock::System();
    const double deadline = clock.Seconds() + Patience(seconds);
    while (!done()) {
        if (clock.Seconds() > deadline) throw TimedOut(Patience(seconds), what);
        clock.Sleep(0.002);
    }
}

}  // namespace tandor::test
