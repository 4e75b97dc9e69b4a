#include "client/lobby/matchmaking/matchmaking_overlay.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/competition/be_tournament_manager.h"
#include "client/race/connection_flow.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/matchmaking/matchmaking_screen_live_event_callbacks.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/ui_timer.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

constexpr const char* LATENCY_ALERT =
    "You have more that 600ms of latency to all our servers. Pinging again... If this persists refresh the web page.";
constexpr const char* CONNECTION_ALERT = "Something with the connection. Refresh the web page, please.";
constexpr const char* SERVERS_ALERT = "There was an error connecting to our servers.";
constexpr const char* OPPONENT_LEFT_ALERT = "Opponent has left the match, reinitializing matchmaking...";
constexpr float TOO_MANY_MEMBERS_CLOSE_SECONDS = 3;

GameTimersConfig Timers() {
    return RemoteConfigs::Get<GameTimersConfig>();
}

void Alert(std::string text) {
    ServiceLocator::Get<AlertService>()->Show(std::move(text));
}

void SendMatchLost() {
    if (const auto analytics = ServiceLocator::TryGet<AnalyticsManager>())
        analytics->SendMatchmakingFinishedEvent(false, "");
}

bool IsEditor() {
    return ApplicationSettings::Get().platform == BuildPlatform::Editor;
}

void SetShown(const Ref<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void MatchmakingOverlay::OnAttach() {
    UIScreen::OnAttach();
    _liveEventCallbacks = GetObject().Add<MatchmakingScreenLiveEventCallbacks>();
}

void MatchmakingOverlay::OnCreate() {
    UIScreen::OnCreate();
    _photonRegionsHandler = ServiceLocator::TryGet<PhotonRegionsHandler>();
    _matchmakingService = ServiceLocator::TryGet<MatchmakingService>();
    _photonConnectionService = ServiceLocator::TryGet<PhotonConnectionService>();
    _photonRoomService = ServiceLocator::TryGet<PhotonRoomService>();
    _beTournamentManager = ServiceLocator::TryGet<BETournamentManager>();
}

void MatchmakingOverlay::OnEnable() {
    ConfigureListeners(true);
}

void MatchmakingOverlay::OnDisable() {
    ConfigureListeners(false);
    StopSearchCountdown();
}

void MatchmakingOverlay::ConfigureListeners(bool listen) {
    const auto configure = [&](auto& event, auto handler) {
        listen ? event.Subscribe(*this, handler) : event.Unsubscribe(*this, handler);
    };
    if (_photonRegionsHandler) {
        configure(_photonRegionsHandler->EventRegionsReceived, &MatchmakingOverlay::OnPhotonRegionsReceived);
    }
    if (_matchmakingService) {
        configure(_matchmakingService->EventQueueCancelled, &MatchmakingOverlay::OnMatchmakingCancelled);
        configure(_matchmakingService->EventMatchFound, &MatchmakingOverlay::OnGetMatchId);
        configure(_matchmakingService->EventMatchmakingError, &MatchmakingOverlay::OnMatchmakingError);
        configure(_matchmakingService->EventSuccessfullyQueued, &MatchmakingOverlay::OnTicketCreatedSuccess);
        configure(_matchmakingService->EventPlayersMatched, &MatchmakingOverlay::OnPlayersMatched);
        if (!listen) _matchmakingService->EventQueueCancelled.Unsubscribe(*this, &MatchmakingOverlay::ShowRematchPopup);
    }
    if (_photonConnectionService) {
        configure(_photonConnectionService->EventClientConnectedToMaster, &MatchmakingOverlay::OnConnectedToMaster);
        configure(_photonConnectionService->EventClientConnectionToMasterFailed,
                  &MatchmakingOverlay::OnConnectionToMasterFailed);
        configure(_photonConnectionService->EventClientDisconnected, &MatchmakingOverlay::OnClientDisconnected);
    }
    if (_photonRoomService) {
        configure(_photonRoomService->EventJoinedRoom, &MatchmakingOverlay::OnGameReadyToStart);
        configure(_photonRoomService->EventJoinRoomFailed, &MatchmakingOverlay::OnJoinRoomFailed);
    }
    if (_beTournamentManager) {
        configure(_beTournamentManager->webGlPageCloseAttempt,
                  &MatchmakingOverlay::MatchmakingOverlay_webGlPageCloseAttempt);
    }
}

Task<> MatchmakingOverlay::Initialize(std::shared_ptr<MatchmakingOverlayContext> context) {
    _onClosed = context ? context->OnClosed : nullptr;
    return {};
}

Task<> MatchmakingOverlay::OnStartShow() {
    InitMatchmaking();
    return {};
}

Task<> MatchmakingOverlay::OnStartHide() {
    StopPopupShower();
    _autoCanceled = false;
    return {};
}

Task<> MatchmakingOverlay::OnHidden() {
    _onClosed();
    return {};
}

void MatchmakingOverlay::OnUpdate() {
    if (!_startTimeout) return;
    _findingOpponentTimeoutAux -= Time::Delta();
    if (_findingOpponentTimeoutAux >= 0) return;
    SetShown(justALittleLonger, true);
    SetShown(inquiring, false);
    StopSearchCountdown();
}

void MatchmakingOverlay::InitMatchmaking() {
    _matchFound = _autoCanceled = _loadStarted = false;
    // An automatic cancel that met a match went nowhere: a cancel of this search closes the overlay again.
    if (_matchmakingService) AnswerCancelsWithRematch(false);
    if (uiTimer) uiTimer->StartTimer();
    SetUpInitMatchmakingLayout();

    if (!IsEditor() && !(_photonRegionsHandler && _photonRegionsHandler->IsAnyRegionAvailable())) {
        SendConnectionFlow("matchmaking", "latency-error");
        // Without any ping result, or one under way, no new one will come to close the overlay.
        if (!_photonRegionsHandler || (!PhotonRegionsHandler::Regions() && !_photonRegionsHandler->IsPinging())) {
            Alert(SERVERS_ALERT);
            return OnMatchmakingCancelled();
        }
        _photonRegionsHandler->PingRegions();
        return Alert(LATENCY_ALERT);
    }

    try {
        if (!_matchmakingService) throw std::runtime_error("There is no matchmaking service.");
        _matchmakingService->StartMatchmaking();
    } catch (const std::exception& error) {
        Log::Error("Failed to match make {0}", error.what());
        Alert(CONNECTION_ALERT);
        OnMatchmakingCancelled();
    }
    _startTimeout = true;
    _findingOpponentTimeoutAux = static_cast<float>(Timers().FindingOpponentsTimeout);
}

void MatchmakingOverlay::SetUpInitMatchmakingLayout() {
    if (title) title->SetText(SEARCHING_TITLE);
    SetShown(findingOpponent, true);
    SetShown(inquiring, true);
    SetShown(checkingLiveEvent, false);
    SetShown(justALittleLonger, false);
    SetShown(prepareYourself, false);
    SetShown(cancelling, false);
    MakeInteractableCancelButton(false);
}

void MatchmakingOverlay::MakeInteractableCancelButton(bool interactable) {
    if (cancelMatchmakingButton) cancelMatchmakingButton->SetInteractable(interactable);
}

void MatchmakingOverlay::OnPhotonRegionsReceived() {
    OnMatchmakingCancelled();
}

void MatchmakingOverlay::OnTicketCreatedSuccess() {
    MakeInteractableCancelButton(true);
}

void MatchmakingOverlay::OnPlayersMatched() {
    MakeInteractableCancelButton(false);
    SetShown(cancelling, false);
}

void MatchmakingOverlay::OnGetMatchId(const std::string& matchId, const std::string& region, int members) {
    _matchId = matchId;
    _matchmakingMembers = members;
    Log::Info("[MatchmakingScreen]::OnGetMatch() => Match Id = {0}", matchId);
    Log::Info("[MatchmakingScreen]::OnGetMatch() => Region = {0}", region);
    Log::Info("[MatchmakingScreen]::OnGetMatch() => Players = {0}", members);

    if (title) title->SetText(MATCH_FOUND_TITLE);
    SetShown(inquiring, false);
    SetShown(justALittleLonger, false);
    SetShown(cancelling, false);
    SetShown(prepareYourself, true);
    StopSearchCountdown();
    _matchFound = true;
    MakeInteractableCancelButton(false);
    SetShown(checkingLiveEvent, true);
    SetShown(findingOpponent, false);

    _liveEventCallbacks->CallJoinLiveEventAPI(matchId, region, {*this, [this, region] { OnLiveEventChecked(region); }});

    if (members != 2) {
        Alert("You can only test the matchmaking of 4 players, you can't race with 4 yet.");
        TandorAwaiter::WaitAndRun(*this, TOO_MANY_MEMBERS_CLOSE_SECONDS,
                                  {*this, &MatchmakingOverlay::OnMatchmakingCancelled});
    }
}

void MatchmakingOverlay::OnLiveEventChecked(const std::string& region) {
    SetShown(checkingLiveEvent, false);
    const CustodialWallet& account = *CustodialWalletServicesManager::CustodialWallet();
    _photonConnectionService->ConnectToMaster(account.PlayfabId(), account.PlayerHandle(), region,
                                              ServiceLocator::Get<EnvironmentSettingsProvider>()->GetPhotonAppid(),
                                              true);
}

void MatchmakingOverlay::OnMatchmakingError(const std::string& text) {
    _matchFound = false;
    if (text.find("2054") != std::string::npos) {
        Alert("Too many requests... Wait 1 minute.");
    } else if (text.find("2046") != std::string::npos) {
        Alert("Your latency is not good enough, fetching latency again...");
    } else {
        Alert(text);
    }
    OnMatchmakingCancelled();
}

void MatchmakingOverlay::OnMatchmakingCancelled() {
    Close();
}

void MatchmakingOverlay::Close() {
    StopTimedRoutines();
    if (uiTimer) uiTimer->StopTimer();
    CloseScreen();
}

void MatchmakingOverlay::OnMatchmakingTimeout() {
    Alert(OPPONENT_LEFT_ALERT);
    SendMatchLost();
    InitMatchmaking();
}

void MatchmakingOverlay::OnConnectedToMaster() {
    try {
        // The room service lets the connection go itself, by the program's own cause, which is otherwise ignored.
        if (!_photonRoomService->CreateOrJoinRoom(_matchId)) return AbandonRoom();
    } catch (const std::exception& error) {
        // The room cannot be joined without a map, and nothing else would end the wait.
        Log::Error("[MatchmakingOverlay]::OnConnectedToMaster() => {0}", error.what());
        AbandonRoom();
    }
}

void MatchmakingOverlay::OnJoinRoomFailed(std::int16_t code) {
    // The room service rejoins by itself, and the rejoin ends in the room or in another refusal.
    if (code == relay::error_code::USER_INACTIVE) return;
    Log::Error("[MatchmakingOverlay]::OnJoinRoomFailed() => Code:{0}", code);
    AbandonRoom();
}

void MatchmakingOverlay::AbandonRoom() {
    SendMatchLost();
    Alert(SERVERS_ALERT);
    Close();
    _photonConnectionService->Disconnect();
}

void MatchmakingOverlay::OnConnectionToMasterFailed() {
    SendMatchLost();
    Alert(SERVERS_ALERT);
    Close();
}

void MatchmakingOverlay::OnClientDisconnected(DisconnectCause cause) {
    if (cause == DisconnectCause::DisconnectByClientLogic) return;
    SendMatchLost();
    if (cause == DisconnectCause::ServerTimeout || cause == DisconnectCause::ClientTimeout) {
        StopTimedRoutines();
        ErrorPopup::Show("Timeout!", "There was a timeout, please, check internet connection or try again!", "Ok",
                         {*this, &MatchmakingOverlay::Close}, ErrorPopup::IconStates::Default, true);
        return;
    }
    Alert(SERVERS_ALERT);
    Close();
}

void MatchmakingOverlay::OnGameReadyToStart() {
    const int count = _photonRoomService->PlayerCount();
    Log::Info("[MatchmakingOverlay]::OnGameReadyToStart() => Player Count = {0} | IsMasterClient = {1}", count,
              _photonRoomService->IsMasterClient());
    if (count >= _matchmakingMembers) return ContinueToLoadScene();

    _roomTimeout = StartRoutine(OnEveryoneJoinedRoomTimeout());
    _roomWait = StartRoutine(WaitTillEveryoneJoinedPhotonRoom());
}

Routine MatchmakingOverlay::OnEveryoneJoinedRoomTimeout() {
    co_await Delay(Timers().TimeToDisconnectFromJoinedRoom);
    const int count = _photonRoomService->PlayerCount();
    if (count >= _matchmakingMembers) co_return;

    SendConnectionFlow("photon-connection", "players-not-in-room-timeout");
    Log::Error(
        "[MatchmakingOverlay]:: Timeout, not everyone joined the room. Players in room:{0} - Necessary players:{1}",
        count, _matchmakingMembers);
    StopTimedRoutines();
    OnMatchmakingTimeout();
    _photonConnectionService->Disconnect();
}

Routine MatchmakingOverlay::WaitTillEveryoneJoinedPhotonRoom() {
    co_await WaitUntil([this] { return _photonRoomService->PlayerCount() >= _matchmakingMembers; });
    ContinueToLoadScene();
}

void MatchmakingOverlay::ContinueToLoadScene() {
    if (std::exchange(_loadStarted, true)) return;
    StopTimedRoutines();
    if (uiTimer) uiTimer->StopTimer();
    SendConnectionFlow("photon-connection", "all-players-in-room");
    ServiceLocator::Get<LoadRaceHelper>()->LoadRaceScene(true, _matchmakingMembers,
                                                         {*this, [this] {
                                                              OnMatchmakingTimeout();
                                                              _photonConnectionService->Disconnect();
                                                          }});
}

void MatchmakingOverlay::StopTimedRoutines() {
    _roomTimeout.Stop();
    _roomWait.Stop();
    StopPopupShower();
}

void MatchmakingOverlay::CancelPressed() {
    MakeInteractableCancelButton(false);
    SetShown(justALittleLonger, false);
    SetShown(cancelling, true);
    SetShown(inquiring, false);
    if (_matchmakingService) _matchmakingService->CancelMatchmakingTicket();
}

void MatchmakingOverlay::GameIsOutOfFocus(bool outOfFocus) {
    if (!outOfFocus) {
        _autoCanceled = false;
        return StopPopupShower();
    }
    if (std::exchange(_autoCanceled, true)) return;
    _popupShower = StartRoutine(ShowPopupDelayed());
}

Routine MatchmakingOverlay::ShowPopupDelayed() {
    _timeToShowPopupLeft = static_cast<float>(Timers().GameOutOfFocusTimerDuringMatchmaking);
    while (_timeToShowPopupLeft > 0) {
        co_await NextFrame();
        _timeToShowPopupLeft -= Time::Delta();
    }
    CancelWaitAndShowPopup();
}

void MatchmakingOverlay::StopPopupShower() {
    _popupShower.Stop();
}

void MatchmakingOverlay::MatchmakingOverlay_webGlPageCloseAttempt() {
    StopPopupShower();
    _autoCanceled = false;
    CancelWaitAndShowPopup();
}

void MatchmakingOverlay::CancelWaitAndShowPopup() {
    if (_matchFound) return Log::Info("match found, waiting to connect");
    AnswerCancelsWithRematch(true);
    CancelPressed();
}

void MatchmakingOverlay::AnswerCancelsWithRematch(bool rematch) {
    using Handler = void (MatchmakingOverlay::*)();
    const Handler rematchPopup = &MatchmakingOverlay::ShowRematchPopup,
                  close = &MatchmakingOverlay::OnMatchmakingCancelled;
    _matchmakingService->EventQueueCancelled.Unsubscribe(*this, rematch ? close : rematchPopup);
    _matchmakingService->EventQueueCancelled.Subscribe(*this, rematch ? rematchPopup : close);
}

void MatchmakingOverlay::ShowRematchPopup() {
    AnswerCancelsWithRematch(false);
    ErrorPopup::Show("SORRY, YOU ARE DISCONNECTED...", "Please do not close or leave this window next time", "Cancel",
                     {*this, &MatchmakingOverlay::Close}, "Rematch", {*this, &MatchmakingOverlay::InitMatchmaking},
                     ErrorPopup::IconStates::Default, true);
}

}  // namespace tandor
