/*
 * Reads the machine's time: a steady clock for elapsed seconds, the system clock for the date, and
 * the C library for the local offset.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace tandor {
namespace {

namespace chrono = std::chrono;

class SystemClock final : public Clock {
public:
    double Seconds() const override { return chrono::duration<double>(chrono::steady_clock::now() - _start).count(); }

    DateTime Utc() const override {
        const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixMilliseconds(chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count());
    }

    int UtcOffsetSeconds() const override {
        // Worked out anew at each call, so a change to or from summer time shows up. One hour
        // ahead of UTC gives 3600, and a failed conversion gives 0.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

    void Sleep(double seconds) override { std::this_thread::sleep_for(chrono::duration<double>(seconds)); }

private:
    chrono::steady_clock::time_point _start = chrono::steady_clock::now();
};

}  // namespace

Clock& Clock::System() {
    // Created at the first call, which is when Seconds() starts from zero.
    static SystemClock clock;
    return clock;
}

}  // namespace tandor
