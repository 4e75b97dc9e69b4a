/*
 * Builds the design events: each constructor composes a colon-separated id, hands it to
 * DesignGameEvent with optional JSON keys, and keeps the values it was given in its own fields.
 * Ids say what happened and where, while details such as errors, durations and laps mostly travel
 * as keys. Race events share RaceEventId and RaceKeys, and matchmaking events share a base class
 * that adds the racer, so those ids and keys are changed in one place.
 */
#include "client/analytics/events/design_events.h"

#include "platform/base/json.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

// For the arena "a1" and the step "started" the id is "a1:race:started". A step may hold colons of
// its own, which add further levels.
std::string RaceEventId(const RaceIdentity& race, std::string_view step) {
    return Format("{0}:race:{1}", race.arenaId, step);
}

/// The keys of an event of a race follow those of its own.
std::vector<JsonMember> RaceKeys(const RaceIdentity& race, std::vector<JsonMember> keys) {
    // Takes the list by value and appends to it, so an event that starts with deck_id ends up with
    // deck_id, tournament_id, race_id in that order.
    keys.push_back({"tournament_id", race.tournamentId});
    keys.push_back({"race_id", race.raceId});
    return keys;
}

/// The racer follows the keys of a step of the matchmaking.
std::vector<JsonMember> WithBotId(std::vector<JsonMember> keys, const std::optional<std::string>& botId) {
    // The key is added even when there is no racer, so the steps of matchmaking carry the same
    // bot_id key throughout.
    keys.push_back({"bot_id", ToJson(botId)});
    return keys;
}

}  // namespace

FirstScreenShownEvent::FirstScreenShownEvent() : DesignGameEvent("first_screen_shown") {}

ScreenOpenedEvent::ScreenOpenedEvent(std::string_view screenName)
    : DesignGameEvent(Format("screen:{0}:opened", screenName)), _screenName(screenName) {}

// The error goes into the keys and not into the id, so different failures of one screen share a
// single id.
FailedToShowScreenEvent::FailedToShowScreenEvent(std::string_view screenName, std::string_view error)
    : DesignGameEvent(Format("screen:{0}:failed_to_open", screenName), {{"error", error}}),
      _screenName(screenName),
      _error(error) {}

// The item ends the id: "Shop" and "BuyButton" give "screen:Shop:click:BuyButton".
ButtonClickedEvent::ButtonClickedEvent(std::string_view screenName, std::string_view itemName)
    : DesignGameEvent(Format("screen:{0}:click:{1}", screenName, itemName)),
      _screenName(screenName),
      _itemName(itemName) {}

ShopOpenEvent::ShopOpenEvent(ShopTabs openedTab)
    : DesignGameEvent(Format("shop:opened:{0}", openedTab)), _openedTab(openedTab) {}

ShopOpenFailedEvent::ShopOpenFailedEvent() : DesignGameEvent("shop:failed_to_open") {}

// Uses the same "shop:opened:" prefix as ShopOpenEvent, with a fixed name in the place of the tab.
BundleOddsOpenedEvent::BundleOddsOpenedEvent() : DesignGameEvent("shop:opened:BundleOdds") {}

PaymentStartedEvent::PaymentStartedEvent(std::string_view sku)
    : DesignGameEvent(Format("payment:started:{0}", sku)), _sku(sku) {}

// Sku and outcome are both part of the id, so successes and failures are counted apart. The error
// key is present in either case and takes whatever FailureReason holds.
PaymentFinishedEvent::PaymentFinishedEvent(const Purchase& purchase)
    : DesignGameEvent(Format("payment:finished:{0}:{1}", purchase.Sku, purchase.IsSuccessful),
                      {{"error", purchase.FailureReason}}),
      _purchase(purchase) {}

RestorePurchaseStartedEvent::RestorePurchaseStartedEvent(std::string_view sku)
    : DesignGameEvent(Format("payment:restore:started:{0}", sku)), _sku(sku) {}

// Built like a finished payment, one level deeper under "payment:restore", with the outcome at the
// end of the id.
RestorePurchaseFinishedEvent::RestorePurchaseFinishedEvent(std::string_view sku, bool isSuccessful,
                                                           std::string_view error)
    : DesignGameEvent(Format("payment:restore:finished:{0}:{1}", sku, isSuccessful), {{"error", error}}),
      _sku(sku),
      _isSuccessful(isSuccessful),
      _error(error) {}

NativeStoreInitializationFailedEvent::NativeStoreInitializationFailedEvent(std::string_view error)
    : DesignGameEvent("iap-store:initialization:failed", {{"error", error}}), _error(error) {}

LoginStartedEvent::LoginStartedEvent(std::string_view platform)
    : DesignGameEvent(Format("login:started:{0}", platform)), _platform(platform) {}

// Unlike a payment, the outcome is a key here, so successful and failed logins on a platform share
// one id.
LoginFinishedEvent::LoginFinishedEvent(std::string_view platform, bool success)
    : DesignGameEvent(Format("login:finished:{0}", platform), {{"success", success}}),
      _platform(platform),
      _success(success) {}

LogOutEvent::LogOutEvent() : DesignGameEvent("logout") {}

// The base of the arena purchase steps; the arena leads the id, as in "a1:purchase:" followed by
// the step.
ArenaPurchaseEvent::ArenaPurchaseEvent(std::string_view arenaId, std::string_view step)
    : DesignGameEvent(Format("{0}:purchase:{1}", arenaId, step)), _arenaId(arenaId) {}

// WithBotId only reads botId, and a base class is initialized before the members, so the value is
// still whole when the last line moves it into _botId.
MatchmakingEvent::MatchmakingEvent(std::string_view arenaId, std::string_view step, std::optional<std::string> botId,
                                   std::vector<JsonMember> keys)
    : DesignGameEvent(Format("{0}:matchmaking:{1}", arenaId, step), WithBotId(std::move(keys), botId)),
      _botId(std::move(botId)) {}

MatchmakingStartedEvent::MatchmakingStartedEvent(std::string_view arenaId, std::optional<std::string> botId)
    : MatchmakingEvent(arenaId, "started", std::move(botId), {}) {}

// Sends the step as "done", not "finished". The duration in seconds goes under "value", and a
// failed pairing differs only in pairing_succeeded, not in the id.
MatchmakingFinishedEvent::MatchmakingFinishedEvent(std::string_view arenaId, std::optional<std::string> botId,
                                                   double duration, bool pairingSucceeded)
    : MatchmakingEvent(arenaId, "done", std::move(botId),
                       {{"value", duration}, {"pairing_succeeded", pairingSucceeded}}),
      _duration(duration),
      _pairingSucceeded(pairingSucceeded) {}

MatchmakingCanceledEvent::MatchmakingCanceledEvent(std::string_view arenaId, std::optional<std::string> botId,
                                                   double duration)
    : MatchmakingEvent(arenaId, "canceled", std::move(botId), {{"value", duration}}), _duration(duration) {}

// The message is a key, so errors of one arena share the id however their texts differ.
MatchmakingErrorEvent::MatchmakingErrorEvent(std::string_view arenaId, std::optional<std::string> botId,
                                             double duration, std::string_view message)
    : MatchmakingEvent(arenaId, "error", std::move(botId), {{"error_message", message}, {"value", duration}}),
      _duration(duration),
      _message(message) {}

// The arena comes second among the parameters but first in the id: the flow "race-load", the arena
// "a1" and the step "load-completed" give "a1:race-load:load-completed".
ConnectionFlowEvent::ConnectionFlowEvent(std::string_view eventId, std::string_view arenaId, std::string_view subEvent)
    : DesignGameEvent(Format("{0}:{1}:{2}", arenaId, eventId, subEvent)),
      _flow(eventId),
      _arenaId(arenaId),
      _subEvent(subEvent) {}

// The deck id is kept as a key even when it is empty, which is how a race without a selected deck
// is reported.
RaceStartedEvent::RaceStartedEvent(const RaceIdentity& race, std::string_view deckId)
    : DesignGameEvent(RaceEventId(race, "started"), RaceKeys(race, {{"deck_id", deckId}})),
      _race(race),
      _deckId(deckId) {}

// The rank is sent as text but kept as a number in _rank. The race time takes the "value" key, the
// one that the other timed events use for their durations too.
RaceFinishedEvent::RaceFinishedEvent(const RaceIdentity& race, int rank, const RaceStatistics& statistics)
    : DesignGameEvent(RaceEventId(race, "finished"),
                      RaceKeys(race, {{"player_rank", ToText(rank)},
                                      {"total_healed_hp", statistics.TotalHealedHp},
                                      {"pulses_collected_count", statistics.PulsesCollected()},
                                      {"total_damage_received", statistics.TotalReceivedDamage},
                                      {"value", statistics.RaceTime}})),
      _race(race),
      _rank(rank),
      _totalHealedHp(statistics.TotalHealedHp),
      _pulsesCollectedCount(statistics.PulsesCollected()),
      _totalDamageReceived(statistics.TotalReceivedDamage),
      _raceTime(statistics.RaceTime) {}

// The region becomes a level of the id, so each region has its own:
// "a1:race:finished:eu:average_ping" for the region "eu".
RaceAveragePingEvent::RaceAveragePingEvent(const RaceIdentity& race, std::string_view region, int averagePing)
    : DesignGameEvent(RaceEventId(race, Format("finished:{0}:average_ping", region)),
                      RaceKeys(race, {{"value", averagePing}})),
      _race(race),
      _region(region),
      _averagePing(averagePing) {}

// The percentile is part of the id and only the measured ping is the value. For 95 in the region
// "eu" the id ends in "finished:eu:ping_percentile_95", so one class serves any percentile.
RacePingPercentileEvent::RacePingPercentileEvent(const RaceIdentity& race, std::string_view region, int percentile,
                                                 double value)
    : DesignGameEvent(RaceEventId(race, Format("finished:{0}:ping_percentile_{1}", region, percentile)),
                      RaceKeys(race, {{"value", value}})),
      _race(race),
      _region(region),
      _percentile(percentile),
      _value(value) {}

// The laps of an arena share one id; the lap number is a key beside the lap time.
RaceLapFinishedEvent::RaceLapFinishedEvent(const RaceIdentity& race, int finishedLap, double lapTime)
    : DesignGameEvent(RaceEventId(race, "lap_finished"), RaceKeys(race, {{"value", lapTime}, {"lap", finishedLap}})),
      _race(race),
      _finishedLap(finishedLap),
      _lapTime(lapTime) {}

// Formats its id itself, as it is given only the arena and no RaceIdentity; its keys therefore
// hold the lap but no tournament_id or race_id.
CardUsedEvent::CardUsedEvent(std::string_view arenaId, std::string_view cardId, int currentLap)
    : DesignGameEvent(Format("{0}:race:card_used:{1}", arenaId, cardId), {{"lap", currentLap}}),
      _arenaId(arenaId),
      _cardId(cardId),
      _currentLap(currentLap) {}

}  // namespace tandor
