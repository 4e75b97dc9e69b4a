/*
 * Collects the local player's race figures from simulation events and from the race callbacks.
 * OnRaceStarted replaces the whole record, events and laps add to it, and OnRaceFinished completes
 * it with the race time and pings. The relay link arrives through its own subscription and must be
 * there before OnRaceStarted, which reads it once.
 */
#include "client/analytics/race/race_statistics_provider.h"

#include <cmath>

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/game_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/time.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

bool IsLocal(sim::PlayerSlot player) {
    return player == PlayersRefContainer::MainPlayerRef();
}

}  // namespace

RaceStatisticsProvider::RaceStatisticsProvider() : _startRaceTime(Time::Utc()), _lapStartTime(_startRaceTime) {
    RaceDispatcher().On<sim::EventCardEffectCreated>().Subscribe(*this, &RaceStatisticsProvider::OnCardEffectCreated);
    RaceDispatcher().On<sim::EventCardPlayed>().Subscribe(*this, &RaceStatisticsProvider::OnCardPlayed);
    RaceDispatcher().On<sim::EventBotHealthChanged>().Subscribe(*this, &RaceStatisticsProvider::OnHealthChanged);
    StartSimulationService::RelayRaceStarted().Subscribe(*this, [this](Ref<IRelayLink> link) { _relayLink = link; });
}

RaceStatisticsProvider::~RaceStatisticsProvider() {
    // An explicit Dispose sets the flag, so the subscriptions are not removed a second time here.
    if (!_wasDisposed) Dispose();
}

void RaceStatisticsProvider::Dispose() {
    _wasDisposed = true;
    _pingTracker.StopMeasuring();
    RaceDispatcher().UnsubscribeEvents(*this);
    StartSimulationService::RelayRaceStarted().Unsubscribe(*this);
}

void RaceStatisticsProvider::OnRaceStarted() {
    const Ref<IRelayLink> link = _relayLink;
    // Assigning a fresh record also returns lap figures, damage, healing and both lists to their
    // defaults, so nothing carries over from the last race.
    _statistics = {.IsMultiplayer = ServiceLocator::Get<GameManager>()->IsMultiplayer(),
                   .Region = link ? link->CloudRegion() : ""};
    // Both clocks take the same reading, so the first lap is measured from the very start of the
    // race.
    _startRaceTime = _lapStartTime = Time::Utc();

    // An abandoned race never finished, so it may still be measured.
    _pingTracker.StopMeasuring();
    if (_statistics.IsMultiplayer) _pingTracker.StartMeasuring(link);
}

void RaceStatisticsProvider::OnLapFinished(int finishedLapIndex) {
    const DateTime now = Time::Utc();
    // The exchange stores the new lap start and hands back the old one. If a lap began at second
    // 10 and now is 42, the lap time is 32 and the next lap counts from 42.
    _statistics.LastLapTime = now.SecondsSince(std::exchange(_lapStartTime, now));
    _statistics.LastFinishedLap = finishedLapIndex;
}

void RaceStatisticsProvider::OnRaceFinished() {
    _statistics.RaceTime = Time::Utc().SecondsSince(_startRaceTime);
    // Placed before the return below so that single-player races count too.
    ++_countStartedRaces;
    if (!_statistics.IsMultiplayer) return;

    // Stopping ends the sampling but keeps the samples; only the next StartMeasuring clears them.
    // If none were taken, the percentiles become -1 and the average 0.
    _pingTracker.StopMeasuring();
    _statistics.Ping90Percentile = _pingTracker.GetPingPercentile(90);
    _statistics.Ping95Percentile = _pingTracker.GetPingPercentile(95);
    _statistics.AveragePing = _pingTracker.GetAveragePing();
    Log::Info("AVERAGE PING: {0}", _statistics.AveragePing);
    Log::Info("PING 90 Percentile: {0}", _statistics.Ping90Percentile);
    Log::Info("PING 95 Percentile: {0}", _statistics.Ping95Percentile);
}

int RaceStatisticsProvider::GetPulsePickUpValue() {
    // Looked up on first use and then kept, so a later change in the constants database is not
    // seen by this object.
    if (!_pulsePickUpValue)
        _pulsePickUpValue = ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase()->PULSE_PICKUP_VALUE;
    return *_pulsePickUpValue;
}

void RaceStatisticsProvider::OnHealthChanged(const sim::EventBotHealthChanged& event) {
    if (!IsLocal(event.bot.PlayerId)) return;

    // The absolute difference lets one formula serve both directions: an attack from 80 to 65 adds
    // 15 to the damage, and a heal from 65 to 75 adds 10 to the healing. Changes for other reasons
    // count in neither.
    const float amount = std::abs(event.previousHealth.AsFloat() - event.bot.HealthAttribute.currentHealth.AsFloat());
    if (event.reason == sim::EHealthChangeReason::Heal) _statistics.TotalHealedHp += amount;
    if (event.reason == sim::EHealthChangeReason::Attack) _statistics.TotalReceivedDamage += amount;
}

void RaceStatisticsProvider::OnCardEffectCreated(const sim::EventCardEffectCreated& event) {
    if (event.IsGameplayInput && IsLocal(event.Target) && event.CardEffectId == "pulse-pickup") {
        _statistics.CollectedPulses.push_back({Time::Utc().UnixSeconds(), GetPulsePickUpValue()});
    }
}

void RaceStatisticsProvider::OnCardPlayed(const sim::EventCardPlayed& event) {
    if (IsLocal(event.PlayerId))
        _statistics.UsedCards.push_back({Time::Utc().UnixSeconds(), event.PlayedCardInfo.CardId});
}

}  // namespace tandor
