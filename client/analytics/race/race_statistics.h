#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace tandor {

/// One pick-up, at a Unix second.
struct PulseCollectData {
    std::int64_t Timestamp = 0;
    int PulseValue = 0;

    std::string ToString() const { return Format("Timestamp:{0}, PulseValue:{1}", Timestamp, PulseValue); }
};
BOOST_DESCRIBE_STRUCT(PulseCollectData, (), (Timestamp, PulseValue))

/// One card played, at a Unix second.
struct CardCollectData {
    std::int64_t Timestamp = 0;
    int CardId = 0;

    std::string ToString() const { return Format("Timestamp:{0}, CardId:{1}", Timestamp, CardId); }
};
BOOST_DESCRIBE_STRUCT(CardCollectData, (), (Timestamp, CardId))

/// The local player's figures in one race. Pings are in milliseconds, and times in seconds.
struct RaceStatistics {
    bool IsMultiplayer = false;
    /// Of the relay connection; empty without one.
    std::string Region;
    int AveragePing = 0;
    int Ping90Percentile = 0;
    int Ping95Percentile = 0;

    double LastLapTime = 0;
    int LastFinishedLap = 0;
    double RaceTime = 0;

    float TotalReceivedDamage = 0;
    float TotalHealedHp = 0;
    std::vector<PulseCollectData> CollectedPulses;
    std::vector<CardCollectData> UsedCards;

    int PulsesCollected() const { return static_cast<int>(CollectedPulses.size()); }
};

}  // namespace tandor
