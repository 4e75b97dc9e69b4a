#include <algorithm>
#include <cmath>

#include "client/content/balancing/json_reader.h"
#include "platform/base/text.h"
#include "platform/sim/frame/tick_input.h"

namespace tandor {

int JsonReader::SecondsToFrames(float seconds) {
    // Some fifty days, so that a tick number plus a wind-up, a delay and a duration still fits 32 bits.
    constexpr int LONGEST = 1 << 28;
    return std::clamp(RoundToInt(std::ceil(seconds * sim::TICKS_PER_SECOND)), -LONGEST, LONGEST);
}

float JsonReader::FramesToSeconds(float frames) {
    return frames / sim::TICKS_PER_SECOND;
}

int JsonReader::SpeedToKilometersPerHour(sim::Fixed speed, const DrivonAttributes& attributes) {
    return RoundToInt(std::ceil(speed.AsFloat() * 100 / attributes.GetDefaultMaxSpeed()));
}

}  // namespace tandor
