#include "client/analytics/events/design_events.h"

#include "platform/base/json.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

GameEvent MatchmakingEvent(std::string_view arenaId, std::string_view step, const std::optional<std::string>& botId,
                           std::vector<JsonMember> keys) {
    keys.push_back({"bot_id", ToJson(botId)});
    return GameEvent(Format("{0}:matchmaking:{1}", arenaId, step), std::move(keys));
}

GameEvent EventOfRace(const RaceIdentity& race, std::string_view step, std::vector<JsonMember> keys) {
    keys.push_back({"tournament_id", race.tournamentId});
    keys.push_back({"race_id", race.raceId});
    return GameEvent(Format("{0}:race:{1}", race.arenaId, step), std::move(keys));
}

}  // namespace

GameEvent FirstScreenShownEvent() {
    return GameEvent("first_screen_shown");
}

GameEvent ScreenOpenedEvent(std::string_view screenName) {
    return GameEvent(Format("screen:{0}:opened", screenName));
}

GameEvent FailedToShowScreenEvent(std::string_view screenName, std::string_view error) {
    return GameEvent(Format("screen:{0}:failed_to_open", screenName), {{"error", error}});
}

GameEvent ButtonClickedEvent(std::string_view screenName, std::string_view itemName) {
    return GameEvent(Format("screen:{0}:click:{1}", screenName, itemName));
}

GameEvent ShopOpenEvent(ShopTabs openedTab) {
    return GameEvent(Format("shop:opened:{0}", openedTab));
}

GameEvent ShopOpenFailedEvent() {
    return GameEvent("shop:failed_to_open");
}

GameEvent BundleOddsOpenedEvent() {
    return GameEvent("shop:opened:BundleOdds");
}

GameEvent PaymentStartedEvent(std::string_view sku) {
    return GameEvent(Format("payment:started:{0}", sku));
}

GameEvent PaymentFinishedEvent(const Purchase& purchase) {
    return GameEvent(Format("payment:finished:{0}:{1}", purchase.Sku, purchase.IsSuccessful),
                     {{"error", purchase.FailureReason}});
}

GameEvent RestorePurchaseStartedEvent(std::string_view sku) {
    return GameEvent(Format("payment:restore:started:{0}", sku));
}

GameEvent RestorePurchaseFinishedEvent(std::string_view sku, bool isSuccessful, std::string_view error) {
    return GameEvent(Format("payment:restore:finished:{0}:{1}", sku, isSuccessful), {{"error", error}});
}

GameEvent NativeStoreInitializationFailedEvent(std::string_view error) {
    return GameEvent("iap-store:initialization:failed", {{"error", error}});
}

GameEvent LoginStartedEvent(std::string_view platform) {
    return GameEvent(Format("login:started:{0}", platform));
}

GameEvent LoginFinishedEvent(std::string_view platform, bool success) {
    return GameEvent(Format("login:finished:{0}", platform), {{"success", success}});
}

GameEvent LogOutEvent() {
    return GameEvent("logout");
}

GameEvent ArenaPurchaseStartedEvent(std::string_view arenaId) {
    return GameEvent(Format("{0}:purchase:started", arenaId));
}

GameEvent ArenaPurchaseConfirmedEvent(std::string_view arenaId) {
    return GameEvent(Format("{0}:purchase:confirmed", arenaId));
}

GameEvent ArenaPurchaseDoneEvent(std::string_view arenaId) {
    return GameEvent(Format("{0}:purchase:done", arenaId));
}

GameEvent ArenaPurchaseFailedEvent(std::string_view arenaId) {
    return GameEvent(Format("{0}:purchase:failed", arenaId));
}

GameEvent MatchmakingStartedEvent(std::string_view arenaId, const std::optional<std::string>& botId) {
    return MatchmakingEvent(arenaId, "started", botId, {});
}

GameEvent MatchmakingFinishedEvent(std::string_view arenaId, const std::optional<std::string>& botId, double duration,
                                   bool pairingSucceeded) {
    return MatchmakingEvent(arenaId, "done", botId, {{"value", duration}, {"pairing_succeeded", pairingSucceeded}});
}

GameEvent MatchmakingCanceledEvent(std::string_view arenaId, const std::optional<std::string>& botId, double duration) {
    return MatchmakingEvent(arenaId, "canceled", botId, {{"value", duration}});
}

GameEvent MatchmakingErrorEvent(std::string_view arenaId, const std::optional<std::string>& botId, double duration,
                                std::string_view message) {
    return MatchmakingEvent(arenaId, "error", botId, {{"error_message", message}, {"value", duration}});
}

GameEvent ConnectionFlowEvent(std::string_view eventId, std::string_view arenaId, std::string_view subEvent) {
    return GameEvent(Format("{0}:{1}:{2}", arenaId, eventId, subEvent));
}

GameEvent RaceStartedEvent(const RaceIdentity& race, std::string_view deckId) {
    return EventOfRace(race, "started", {{"deck_id", deckId}});
}

GameEvent RaceFinishedEvent(const RaceIdentity& race, int rank, const RaceStatistics& statistics) {
    return EventOfRace(race, "finished",
                       {{"player_rank", ToText(rank)},
                        {"total_healed_hp", statistics.TotalHealedHp},
                        {"pulses_collected_count", statistics.PulsesCollected()},
                        {"total_damage_received", statistics.TotalReceivedDamage},
                        {"value", statistics.RaceTime}});
}

GameEvent RaceAveragePingEvent(const RaceIdentity& race, std::string_view region, int averagePing) {
    return EventOfRace(race, Format("finished:{0}:average_ping", region), {{"value", averagePing}});
}

GameEvent RacePingPercentileEvent(const RaceIdentity& race, std::string_view region, int percentile, double value) {
    return EventOfRace(race, Format("finished:{0}:ping_percentile_{1}", region, percentile), {{"value", value}});
}

GameEvent RaceLapFinishedEvent(const RaceIdentity& race, int finishedLap, double lapTime) {
    return EventOfRace(race, "lap_finished", {{"value", lapTime}, {"lap", finishedLap}});
}

GameEvent CardUsedEvent(std::string_view arenaId, std::string_view cardId, int currentLap) {
    return GameEvent(Format("{0}:race:card_used:{1}", arenaId, cardId), {{"lap", currentLap}});
}

}  // namespace tandor
