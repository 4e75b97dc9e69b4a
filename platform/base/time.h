#pragma once

#include <cstdint>

#include "platform/base/date_time.h"

namespace tandor {

/// The time of the current frame, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// Game time never moves further than this in one frame, so that a stall does not make things jump.
    static constexpr float MAX_DELTA = 1.0f / 3;

    static float Delta();
    static double Now();

    static float RealDelta();
    static double RealNow();

    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// These three read the clock at the moment of the call.
    static double ClockSeconds();
    static DateTime Utc();
    static DateTime Local();
};

}  // namespace tandor
