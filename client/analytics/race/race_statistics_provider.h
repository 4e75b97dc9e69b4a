#pragma once

#include <optional>

#include "client/analytics/race/ping_tracker.h"
#include "client/analytics/race/race_statistics.h"
#include "platform/base/date_time.h"

namespace tandor {
namespace sim {
struct EventBotHealthChanged;
struct EventCardEffectCreated;
struct EventCardPlayed;
}  // namespace sim

/// Follows the local player's race, and collects what analytics reports about it.
class RaceStatisticsProvider : public Tracked {
public:
    RaceStatisticsProvider();
    /// Disposes of it first, unless that was done.
    ~RaceStatisticsProvider() override;
    void Dispose();

    /// Of the race under way, or else of the last one.
    const RaceStatistics& Statistics() const { return _statistics; }

    /// 1 until the first race of this run has ended.
    int CountStartedRaces() const { return _countStartedRaces; }

    void OnRaceStarted();
    void OnLapFinished(int finishedLapIndex);
    void OnRaceFinished();

    int GetPulsePickUpValue();

private:
    void OnHealthChanged(const sim::EventBotHealthChanged& event);
    void OnCardEffectCreated(const sim::EventCardEffectCreated& event);
    void OnCardPlayed(const sim::EventCardPlayed& event);

    /// The connection of the last relay race to start.
    Ref<IRelayLink> _relayLink;
    RaceStatistics _statistics;
    int _countStartedRaces = 1;
    PingTracker _pingTracker;
    DateTime _startRaceTime;
    DateTime _lapStartTime;
    std::optional<int> _pulsePickUpValue;
    bool _wasDisposed = false;
};

}  // namespace tandor
