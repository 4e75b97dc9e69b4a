#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/accounts/store/shop_tabs.h"
#include "client/app/account/login_service.h"
#include "client/screens/events/subscription.h"
#include "platform/base/ref.h"

namespace tandor {
namespace sim {
struct EventBotPositionChanged;
}

class BEServicesManager;
class GameAnalyticsService;
class GameEvent;
class GameManager;
class MatchmakingService;
class PaymentService;
class PlayersDataManager;
class RaceStatisticsProvider;
class TandorAnalyticsService;
struct FailedOpenScreenEvent;
struct Purchase;
struct RaceIdentity;
struct ScreenOpeningEvent;
struct ShopItemData;

/// The one entry through which the client reports what happens: it listens to the services, the race and the
/// screens, and the views call it. Spectators and the ghost send no design events.
class AnalyticsManager : public Tracked {
public:
    /// What it reads and listens to.
    struct Services {
        Ref<GameManager> gameManager;
        Ref<BEServicesManager> beServicesManager;
        Ref<PlayersDataManager> playersDataManager;
        Ref<MatchmakingService> matchmakingService;
        Ref<PaymentService> paymentService;
    };

    AnalyticsManager(std::shared_ptr<TandorAnalyticsService> tandorAnalyticsService,
                     std::shared_ptr<GameAnalyticsService> gameAnalytics,
                     std::shared_ptr<RaceStatisticsProvider> raceStatisticsProvider, Services services);

    /// Stops listening, and stores what has not been sent for the next run.
    void Dispose();

    void SendScreenShownEvent(const ScreenOpeningEvent& event);
    void SendFailedToShowScreenEvent(const FailedOpenScreenEvent& event);
    void SendClickEvent(const std::string& screenName, const std::string& itemName);

    void OnShopOpened(ShopTabs openedTab);
    void OnShopFailedToOpened();
    void OnBundleOddsOpened();
    void OnPaymentStarted(const ShopItemData& shopItem);
    void OnPaymentFinished(const Purchase& purchase);
    void OnRestorePurchaseStarted(const std::string& sku);
    void OnRestorePurchaseFinished(const std::string& sku, bool isSuccessful, const std::string& message);
    void OnStoreInitializationFailed(const std::string& error);

    void SendLoginStartedEvent(LoginService loginService);
    /// Reported once, and only after a start.
    void SendLoginFinishedEvent(bool result);
    void SendLogOutEvent();

    void SendArenaPurchaseStartedEvent(const std::string& arenaId);
    void SendArenaPurchaseConfirmedEvent(const std::string& arenaId);
    /// Reported once, and only after a start.
    void SendArenaPurchaseFinishedEvent(const std::string& arenaId, bool succeed);

    void SendMatchmakingStartedEvent();
    void SendMatchmakingFinishedEvent(bool pairingSucceeded, const std::string& raceId);
    void SendMatchmakingCanceledEvent();
    void SendMatchmakingErrorEvent(const std::string& errorMessage);

    /// One step on the way into a race, such as ("race-load", "load-completed").
    void SendConnectionFlowEvent(const std::string& eventId, const std::string& subEventId);

    void SendRaceStartedEvent(const std::string& raceId);
    /// The rank is 1 for a win, and 2 otherwise.
    void SendRaceFinishedEvent(int rank, RaceStatisticsProvider& raceStatisticsProvider);
    void SendCardUsedEvent(const std::string& cardId);

private:
    void Listen();
    void StopListening();

    void SendGameAnalyticsEvent(GameEvent gameEvent);
    void BotPositionChangedHandler(const sim::EventBotPositionChanged& event);

    const std::string& CurrentArena() const;
    RaceIdentity CurrentRace() const;
    std::optional<std::string> LocalRacerId() const;
    double GetPairingDurationSeconds() const;

    std::shared_ptr<TandorAnalyticsService> _tandorAnalyticsService;
    std::shared_ptr<GameAnalyticsService> _gameAnalytics;
    std::shared_ptr<RaceStatisticsProvider> _raceStatisticsProvider;
    Ref<GameManager> _gameManager;
    Ref<BEServicesManager> _beServicesManager;
    Ref<PlayersDataManager> _playersDataManager;
    Ref<MatchmakingService> _matchmakingService;
    Ref<PaymentService> _paymentService;
    CompositeDisposable _subscriptions;

    bool _wasAnyScreenShownBefore = false;
    bool _isPaymentStarted = false;
    /// 0 outside matchmaking.
    std::int64_t _matchmakingStartPairingTimeMs = 0;
    LoginService _lastUsedLoginService = LoginService::None;
};

}  // namespace tandor
