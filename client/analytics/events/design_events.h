#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/accounts/store/purchase.h"
#include "client/accounts/store/shop_tabs.h"
#include "client/analytics/events/game_event.h"
#include "client/analytics/race/race_statistics.h"

// Every event that the client reports. Durations are in seconds, and pings in milliseconds.

namespace tandor {

/// The race that an event belongs to.
struct RaceIdentity {
    std::string arenaId;
    std::string tournamentId;
    std::string raceId;
};

GameEvent FirstScreenShownEvent();
GameEvent ScreenOpenedEvent(std::string_view screenName);
GameEvent FailedToShowScreenEvent(std::string_view screenName, std::string_view error);
GameEvent ButtonClickedEvent(std::string_view screenName, std::string_view itemName);

GameEvent ShopOpenEvent(ShopTabs openedTab);
GameEvent ShopOpenFailedEvent();
GameEvent BundleOddsOpenedEvent();
GameEvent PaymentStartedEvent(std::string_view sku);
GameEvent PaymentFinishedEvent(const Purchase& purchase);
GameEvent RestorePurchaseStartedEvent(std::string_view sku);
GameEvent RestorePurchaseFinishedEvent(std::string_view sku, bool isSuccessful, std::string_view error);
GameEvent NativeStoreInitializationFailedEvent(std::string_view error);

GameEvent LoginStartedEvent(std::string_view platform);
GameEvent LoginFinishedEvent(std::string_view platform, bool success);
GameEvent LogOutEvent();

GameEvent ArenaPurchaseStartedEvent(std::string_view arenaId);
GameEvent ArenaPurchaseConfirmedEvent(std::string_view arenaId);
GameEvent ArenaPurchaseDoneEvent(std::string_view arenaId);
GameEvent ArenaPurchaseFailedEvent(std::string_view arenaId);

GameEvent MatchmakingStartedEvent(std::string_view arenaId, const std::optional<std::string>& botId);
GameEvent MatchmakingFinishedEvent(std::string_view arenaId, const std::optional<std::string>& botId, double duration,
                                   bool pairingSucceeded);
GameEvent MatchmakingCanceledEvent(std::string_view arenaId, const std::optional<std::string>& botId, double duration);
GameEvent MatchmakingErrorEvent(std::string_view arenaId, const std::optional<std::string>& botId, double duration,
                                std::string_view message);
GameEvent ConnectionFlowEvent(std::string_view eventId, std::string_view arenaId, std::string_view subEvent);

GameEvent RaceStartedEvent(const RaceIdentity& race, std::string_view deckId);
GameEvent RaceFinishedEvent(const RaceIdentity& race, int rank, const RaceStatistics& statistics);
GameEvent RaceAveragePingEvent(const RaceIdentity& race, std::string_view region, int averagePing);
GameEvent RacePingPercentileEvent(const RaceIdentity& race, std::string_view region, int percentile, double value);
GameEvent RaceLapFinishedEvent(const RaceIdentity& race, int finishedLap, double lapTime);
GameEvent CardUsedEvent(std::string_view arenaId, std::string_view cardId, int currentLap);

}  // namespace tandor
