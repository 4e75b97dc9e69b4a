/*
 * Gathers events from the services, the race, the screens and direct calls, and turns them into
 * reports for two receivers. Design events pass through SendGameAnalyticsEvent, which filters them
 * and queues them at _gameAnalytics; matchmaking ends, race starts and race ends also go straight
 * to _tandorAnalyticsService, past that filter. A few fields carry state from a start to its
 * finish: the login service, the arena payment flag and the time matchmaking began. Race
 * statistics live in _raceStatisticsProvider, which has to be told of a start, lap or finish
 * before the matching report reads it. Listen and StopListening mirror each other, and Dispose
 * ends the listening before it disposes of the services.
 */
#include "client/analytics/analytics_manager.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/accounts/store/payment_service.h"
#include "client/analytics/events/design_events.h"
#include "client/analytics/race/race_statistics_provider.h"
#include "client/analytics/rest/game_analytics_service.h"
#include "client/analytics/tandor_analytics_service.h"
#include "client/app/remote_config/remote_config_records.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/be_tournament_manager.h"
#include "client/competition/decks_service.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/ghost/game_manager_ghost_ai.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/screens/events/screen_events.h"
#include "platform/base/time.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

// Spectating is read from the presence of a SpectateService in the locator, afresh at each call,
// so the answer follows the service as it comes and goes.
bool IsSpectating() {
    return ServiceLocator::ContainsInstanceOf<SpectateService>();
}

}  // namespace

AnalyticsManager::AnalyticsManager(std::shared_ptr<TandorAnalyticsService> tandorAnalyticsService,
                                   std::shared_ptr<GameAnalyticsService> gameAnalytics,
                                   std::shared_ptr<RaceStatisticsProvider> raceStatisticsProvider, Services services)
    : _tandorAnalyticsService(std::move(tandorAnalyticsService)),
      _gameAnalytics(std::move(gameAnalytics)),
      _raceStatisticsProvider(std::move(raceStatisticsProvider)),
      _gameManager(std::move(services.gameManager)),
      _beServicesManager(std::move(services.beServicesManager)),
      _playersDataManager(std::move(services.playersDataManager)),
      _matchmakingService(std::move(services.matchmakingService)),
      _paymentService(std::move(services.paymentService)) {
    // The service is initialized before the first subscription, so no event can reach it through
    // this class any earlier.
    _tandorAnalyticsService->Initialize();
    Listen();
}

// It listens from the start-up on, before the screens and the ghost do, so that each report still comes before what
// they make of the same event.
void AnalyticsManager::Listen() {
    // Bus subscriptions are collected in _subscriptions and end with its Dispose. The others below
    // are tied to this object as their owner, so each needs its own line in StopListening.
    IEventBus& bus = EventStreams::UserInterface();
    _subscriptions.Add(bus.Subscribe<ScreenOpeningEvent>(*this, &AnalyticsManager::SendScreenShownEvent));
    _subscriptions.Add(bus.Subscribe<FailedOpenScreenEvent>(*this, &AnalyticsManager::SendFailedToShowScreenEvent));
    RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this, &AnalyticsManager::BotPositionChangedHandler);
    ConnectionFlowReported().Subscribe(*this, &AnalyticsManager::SendConnectionFlowEvent);
    RaceSceneSimulationManager::RaceStarted().Subscribe(*this, &AnalyticsManager::SendRaceStartedEvent);
    // The lambda adds the provider, since the event brings only the rank.
    RaceSceneSimulationManager::RaceFinished().Subscribe(
        *this, [this](int rank) { SendRaceFinishedEvent(rank, *_raceStatisticsProvider); });

    // The services manager, the matchmaking and the payments may each be absent; their events are
    // then left out, here and in StopListening alike.
    if (_beServicesManager) {
        _beServicesManager->SignedInByPage.Subscribe(*this, [this](LoginService service) {
            // A sign-in by page arrives as a single event, so both steps are reported at once. The
            // start has to come first: it stores the service, without which the finish reports
            // nothing.
            SendLoginStartedEvent(service);
            SendLoginFinishedEvent(true);
        });
        _beServicesManager->PlayerLoggingOut.Subscribe(*this, &AnalyticsManager::SendLogOutEvent);
    }
    BETournamentManager::OpponentStillRacing().Subscribe(
        *this, [this] { SendConnectionFlowEvent("matchmaking", "in-progress"); });
    if (_matchmakingService) {
        _matchmakingService->EventSuccessfullyQueued.Subscribe(*this, &AnalyticsManager::SendMatchmakingStartedEvent);
        // A match found counts as a successful pairing; of the three arguments only the match id
        // is passed on.
        _matchmakingService->EventMatchFound.Subscribe(*this,
                                                       [this](const std::string& matchId, const std::string&, int) {
                                                           SendMatchmakingFinishedEvent(true, matchId);
                                                       });
        _matchmakingService->EventTicketCancelled.Subscribe(*this, &AnalyticsManager::SendMatchmakingCanceledEvent);
        _matchmakingService->EventMatchmakingFailed.Subscribe(*this, &AnalyticsManager::SendMatchmakingErrorEvent);
    }
    if (_paymentService) {
        _paymentService->StoreInitializationFailed.Subscribe(*this, &AnalyticsManager::OnStoreInitializationFailed);
        _paymentService->RestorePurchaseStarted.Subscribe(*this, &AnalyticsManager::OnRestorePurchaseStarted);
        _paymentService->RestorePurchaseFinished.Subscribe(*this, &AnalyticsManager::OnRestorePurchaseFinished);
    }
    // The ghost's matchmaking brings its own outcome and race id, so it is bound directly.
    // SendGameAnalyticsEvent drops the design event while the game manager is a ghost, but
    // EndMatchmaking is still called.
    if (const auto ghost = _gameManager.As<GameManagerGhostAI>())
        ghost->MatchmakingFinished.Subscribe(*this, &AnalyticsManager::SendMatchmakingFinishedEvent);
}

// Undoes Listen source by source, under the same null checks. A subscription added there needs its
// counterpart here, or its source would keep a handler on this object after Dispose.
void AnalyticsManager::StopListening() {
    _subscriptions.Dispose();
    RaceDispatcher().UnsubscribeEvents(*this);
    ConnectionFlowReported().Unsubscribe(*this);
    RaceSceneSimulationManager::RaceStarted().Unsubscribe(*this);
    RaceSceneSimulationManager::RaceFinished().Unsubscribe(*this);
    if (_beServicesManager) {
        _beServicesManager->SignedInByPage.Unsubscribe(*this);
        _beServicesManager->PlayerLoggingOut.Unsubscribe(*this);
    }
    BETournamentManager::OpponentStillRacing().Unsubscribe(*this);
    if (_matchmakingService) {
        _matchmakingService->EventSuccessfullyQueued.Unsubscribe(*this);
        _matchmakingService->EventMatchFound.Unsubscribe(*this);
        _matchmakingService->EventTicketCancelled.Unsubscribe(*this);
        _matchmakingService->EventMatchmakingFailed.Unsubscribe(*this);
    }
    if (_paymentService) {
        _paymentService->StoreInitializationFailed.Unsubscribe(*this);
        _paymentService->RestorePurchaseStarted.Unsubscribe(*this);
        _paymentService->RestorePurchaseFinished.Unsubscribe(*this);
    }
    if (const auto ghost = _gameManager.As<GameManagerGhostAI>()) ghost->MatchmakingFinished.Unsubscribe(*this);
}

void AnalyticsManager::Dispose() {
    // Listening ends first, so that no event arrives at services already disposed of.
    StopListening();
    _gameAnalytics->Dispose();
    _raceStatisticsProvider->Dispose();
}

// The single gate for design events. Anything sent while spectating or while the game manager is a
// ghost is dropped, not held for later; without a game manager only the spectating test applies.
void AnalyticsManager::SendGameAnalyticsEvent(GameEvent gameEvent) {
    if (IsSpectating() || (_gameManager && _gameManager->IsGhostAI())) return;
    _gameAnalytics->EnqueueEvent(std::move(gameEvent));
}

void AnalyticsManager::SendScreenShownEvent(const ScreenOpeningEvent& event) {
    // The exchange reads the old flag and sets it in one step, so the very first opening sends two
    // events, first_screen_shown and then the screen's own, and later ones send just the second.
    if (!std::exchange(_wasAnyScreenShownBefore, true)) SendGameAnalyticsEvent(FirstScreenShownEvent());
    SendGameAnalyticsEvent(ScreenOpenedEvent(event.ScreenData.Id.ToString()));
}

void AnalyticsManager::SendFailedToShowScreenEvent(const FailedOpenScreenEvent& event) {
    // A failure without an exception is still reported, with an empty error text.
    SendGameAnalyticsEvent(
        FailedToShowScreenEvent(event.ScreenData.Id.ToString(), event.Exception ? ExceptionText(event.Exception) : ""));
}

void AnalyticsManager::SendClickEvent(const std::string& screenName, const std::string& itemName) {
    SendGameAnalyticsEvent(ButtonClickedEvent(screenName, itemName));
}

void AnalyticsManager::OnShopOpened(ShopTabs openedTab) {
    SendGameAnalyticsEvent(ShopOpenEvent(openedTab));
}

void AnalyticsManager::OnShopFailedToOpened() {
    SendGameAnalyticsEvent(ShopOpenFailedEvent());
}

void AnalyticsManager::OnBundleOddsOpened() {
    SendGameAnalyticsEvent(BundleOddsOpenedEvent());
}

void AnalyticsManager::OnPaymentStarted(const ShopItemData& shopItem) {
    SendGameAnalyticsEvent(PaymentStartedEvent(shopItem.Sku));
}

void AnalyticsManager::OnPaymentFinished(const Purchase& purchase) {
    SendGameAnalyticsEvent(PaymentFinishedEvent(purchase));
}

void AnalyticsManager::OnRestorePurchaseStarted(const std::string& sku) {
    SendGameAnalyticsEvent(RestorePurchaseStartedEvent(sku));
}

void AnalyticsManager::OnRestorePurchaseFinished(const std::string& sku, bool isSuccessful,
                                                 const std::string& message) {
    SendGameAnalyticsEvent(RestorePurchaseFinishedEvent(sku, isSuccessful, message));
}

void AnalyticsManager::OnStoreInitializationFailed(const std::string& error) {
    SendGameAnalyticsEvent(NativeStoreInitializationFailedEvent(error));
}

void AnalyticsManager::SendLoginStartedEvent(LoginService loginService) {
    // Remembered because the finish is told only the result and has to name the same service.
    _lastUsedLoginService = loginService;
    SendGameAnalyticsEvent(LoginStartedEvent(EnumName(loginService)));
}

void AnalyticsManager::SendLoginFinishedEvent(bool result) {
    // The exchange takes the service and leaves None, which the test below rejects. After a start,
    // a finish with false is reported; a further finish with true finds None and sends nothing.
    const LoginService service = std::exchange(_lastUsedLoginService, LoginService::None);
    if (service != LoginService::None) SendGameAnalyticsEvent(LoginFinishedEvent(EnumName(service), result));
}

void AnalyticsManager::SendLogOutEvent() {
    SendGameAnalyticsEvent(LogOutEvent());
}

void AnalyticsManager::SendArenaPurchaseStartedEvent(const std::string& arenaId) {
    // Opens the purchase for SendArenaPurchaseFinishedEvent. The confirmation in between neither
    // reads nor changes this flag.
    _isPaymentStarted = true;
    SendGameAnalyticsEvent(ArenaPurchaseStartedEvent(arenaId));
}

void AnalyticsManager::SendArenaPurchaseConfirmedEvent(const std::string& arenaId) {
    SendGameAnalyticsEvent(ArenaPurchaseConfirmedEvent(arenaId));
}

void AnalyticsManager::SendArenaPurchaseFinishedEvent(const std::string& arenaId, bool succeed) {
    // Success and failure both use up the flag, so whichever outcome comes first is the one
    // reported, and later ones return here until another start.
    if (!std::exchange(_isPaymentStarted, false)) return;
    if (succeed) {
        SendGameAnalyticsEvent(ArenaPurchaseDoneEvent(arenaId));
    } else {
        SendGameAnalyticsEvent(ArenaPurchaseFailedEvent(arenaId));
    }
}

void AnalyticsManager::SendMatchmakingStartedEvent() {
    // Stored as UTC milliseconds; the pairing duration is worked out from it, and EndMatchmaking
    // receives it as it is. A new start overwrites an earlier one.
    _matchmakingStartPairingTimeMs = Time::Utc().UnixMilliseconds();
    SendGameAnalyticsEvent(MatchmakingStartedEvent(CurrentArena(), LocalRacerId()));
}

void AnalyticsManager::SendMatchmakingFinishedEvent(bool pairingSucceeded, const std::string& raceId) {
    // The design event comes first because GetPairingDurationSeconds reads the start time that the
    // exchange below clears; in the other order the duration would be 0. With a start at 10,000 ms
    // and a finish at 14,000 ms the event carries 4 seconds, and EndMatchmaking gets 10,000.
    SendGameAnalyticsEvent(
        MatchmakingFinishedEvent(CurrentArena(), LocalRacerId(), GetPairingDurationSeconds(), pairingSucceeded));
    _tandorAnalyticsService->EndMatchmaking(pairingSucceeded, raceId, std::exchange(_matchmakingStartPairingTimeMs, 0));
}

void AnalyticsManager::SendMatchmakingCanceledEvent() {
    SendGameAnalyticsEvent(MatchmakingCanceledEvent(CurrentArena(), LocalRacerId(), GetPairingDurationSeconds()));
    // Reported as a pairing that did not succeed, with an empty race id because no race came of
    // it. The exchange again follows the duration above.
    _tandorAnalyticsService->EndMatchmaking(false, "", std::exchange(_matchmakingStartPairingTimeMs, 0));
}

void AnalyticsManager::SendMatchmakingErrorEvent(const std::string& errorMessage) {
    SendGameAnalyticsEvent(
        MatchmakingErrorEvent(CurrentArena(), LocalRacerId(), GetPairingDurationSeconds(), errorMessage));
    // Cleared only after the event has read the duration; a report before the next start would
    // give 0.
    _matchmakingStartPairingTimeMs = 0;
}

void AnalyticsManager::SendConnectionFlowEvent(const std::string& eventId, const std::string& subEventId) {
    SendGameAnalyticsEvent(ConnectionFlowEvent(eventId, CurrentArena(), subEventId));
}

void AnalyticsManager::SendRaceStartedEvent(const std::string& raceId) {
    // The provider hears of the start before anything is sent, so its statistics belong to this
    // race from here on.
    _raceStatisticsProvider->OnRaceStarted();

    RaceIdentity race = CurrentRace();
    // The id from CurrentRace is replaced: a multiplayer race uses the one that came with the
    // event, any other gets one from InitRaceTimestamp, which is not called for multiplayer.
    race.raceId = _gameManager->IsMultiplayer() ? raceId : _beServicesManager->InitRaceTimestamp();
    const SharedDeck deck = DecksService::SelectedDeck();
    // With no deck selected the reports still go out, with an empty deck id.
    const std::string deckId = deck ? deck->Id : "";

    SendGameAnalyticsEvent(RaceStartedEvent(race, deckId));
    _tandorAnalyticsService->SendRaceStartEvent(race.raceId, race.tournamentId, race.arenaId, deckId);
}

void AnalyticsManager::SendRaceFinishedEvent(int rank, RaceStatisticsProvider& raceStatisticsProvider) {
    // The provider closes the race first, since both the race end report and the statistics below
    // are read from it.
    raceStatisticsProvider.OnRaceFinished();

    const RaceIdentity race = CurrentRace();
    // Sent for single-player races as well; the return below holds back only the design events.
    _tandorAnalyticsService->SendRaceEndEvent(rank, race.tournamentId, race.raceId, raceStatisticsProvider);

    const RaceStatistics& statistics = raceStatisticsProvider.Statistics();
    if (!statistics.IsMultiplayer) return;
    // One finished multiplayer race gives four design events that share the same identity: the
    // result, the average ping and the 90th and 95th percentiles.
    SendGameAnalyticsEvent(RaceFinishedEvent(race, rank, statistics));
    SendGameAnalyticsEvent(RaceAveragePingEvent(race, statistics.Region, statistics.AveragePing));
    SendGameAnalyticsEvent(RacePingPercentileEvent(race, statistics.Region, 90, statistics.Ping90Percentile));
    SendGameAnalyticsEvent(RacePingPercentileEvent(race, statistics.Region, 95, statistics.Ping95Percentile));
}

void AnalyticsManager::SendCardUsedEvent(const std::string& cardId) {
    // The card is played in the lap after the last finished one: with 0 laps finished it is
    // reported for lap 1, with 2 finished for lap 3.
    SendGameAnalyticsEvent(
        CardUsedEvent(CurrentArena(), cardId, _raceStatisticsProvider->Statistics().LastFinishedLap + 1));
}

void AnalyticsManager::BotPositionChangedHandler(const sim::EventBotPositionChanged& event) {
    // The event comes for other racers' bots too, and only the main player's laps are reported.
    // Spectators leave here already, so the provider is not told of a lap either.
    if (event.bot.PlayerId != PlayersRefContainer::MainPlayerRef() || IsSpectating()) return;

    const int lap = event.bot.Lap.CurrentValue.AsInt();
    // Positions change far more often than laps. With lap 1 recorded as the last finished, further
    // events for lap 1 stop here, and the first with lap 2 goes through.
    if (lap == _raceStatisticsProvider->Statistics().LastFinishedLap) return;
    // Must come before the report, which reads LastLapTime from the statistics that this call
    // brings up to date.
    _raceStatisticsProvider->OnLapFinished(lap);
    SendGameAnalyticsEvent(RaceLapFinishedEvent(CurrentRace(), lap, _raceStatisticsProvider->Statistics().LastLapTime));
}

// Returns a reference, so the empty value for a missing services manager has to be static.
// Otherwise it refers to the manager's own field and follows a later change of arena; copy it to
// keep the present one.
const std::string& AnalyticsManager::CurrentArena() const {
    static const std::string NONE;
    return _beServicesManager ? _beServicesManager->CurrentSelectedArena : NONE;
}

// Needs a services manager and a tournament for the selected arena, as both are dereferenced. The
// identity is put together anew at each call and so reflects the arena and race id of that moment.
RaceIdentity AnalyticsManager::CurrentRace() const {
    return {.arenaId = CurrentArena(),
            .tournamentId = _beServicesManager->TournamentsData.GetTournamentByArenaId(CurrentArena())->id,
            .raceId = _beServicesManager->RaceId()};
}

std::optional<std::string> AnalyticsManager::LocalRacerId() const {
    // Despite its name, the call gives the player's data, or something that tests false when there
    // is none.
    const auto player = _playersDataManager->ContainsPlayerData(_beServicesManager->PlayfabID());
    // No player data or no selected drivon gives an empty id, and the matchmaking events are sent
    // all the same.
    if (!player || !player->selectedDrivon) return std::nullopt;
    return player->selectedDrivon->botData->id;
}

double AnalyticsManager::GetPairingDurationSeconds() const {
    // Zero marks that no matchmaking is running; without this test the duration would be counted
    // from the Unix epoch.
    if (_matchmakingStartPairingTimeMs == 0) return 0;
    return Time::Utc().SecondsSince(DateTime::FromUnixMilliseconds(_matchmakingStartPairingTimeMs));
}

}  // namespace tandor
