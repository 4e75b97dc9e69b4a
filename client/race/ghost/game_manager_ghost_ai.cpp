/*
 * Takes the headless opponent from matchmaking into a race, driven by service events.
 * SetUpMatchmakingCallbacks has to run before MatchmakingProcess, which uses the services it
 * fetches. A found match leads to the live event check, then to the relay connection, the room and
 * the loading of the race scene, with the match id and member count kept between the steps.
 * Failures along this path end the process with a failure status, and a finished race ends it with
 * success.
 */
#include "client/race/ghost/game_manager_ghost_ai.h"

#include <cstdlib>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/backend_caches.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/matchmaking/matchmaking_screen_live_event_callbacks.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "platform/base/time.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "simulation/model/events.h"

namespace tandor {

void GameManagerGhostAI::QuitWithFailure() {
    Engine::Current().Quit(EXIT_FAILURE);
}

// Tests whether a status is present, not its value, since a successful quit has the status 0 and
// is still a quit.
bool GameManagerGhostAI::IsQuitting() {
    return Engine::Current().QuitStatus().has_value();
}

void GameManagerGhostAI::SetUpMatchmakingCallbacks() {
    Log::Info("*****[{0}]SetUpMatchmakingCallbacks();", NAME);
    _photonRegionsHandler = ServiceLocator::Get<PhotonRegionsHandler>();
    _matchmakingService = ServiceLocator::Get<MatchmakingService>();
    _photonConnectionService = ServiceLocator::Get<PhotonConnectionService>();
    _photonRoomService = ServiceLocator::Get<PhotonRoomService>();

    _matchmakingService->EventMatchFound.Subscribe(*this, &GameManagerGhostAI::OnGetMatchId);
    _matchmakingService->EventMatchmakingError.Subscribe(*this, &GameManagerGhostAI::OnMatchmakingError);
    _matchmakingService->EventQueueCancelled.Subscribe(*this, &GameManagerGhostAI::OnMatchmakingQueueCancelled);
    _photonConnectionService->EventClientConnectedToMaster.Subscribe(*this, &GameManagerGhostAI::OnConnectedToMaster);
    _photonConnectionService->EventClientConnectionToMasterFailed.Subscribe(
        *this, &GameManagerGhostAI::OnConnectionToMasterFailed);
    _photonConnectionService->EventClientDisconnected.Subscribe(*this, &GameManagerGhostAI::OnClientDisconnected);
    _photonRoomService->EventJoinedRoom.Subscribe(*this, &GameManagerGhostAI::OnGameReadyToStart);
}

// Runs at most twice for one search. The first pass without a region starts another ping, and the
// second either starts matchmaking or quits, because _regionsPingedAgain is set by then.
void GameManagerGhostAI::MatchmakingProcess() {
    Log::Info("*****[{0}]:MatchmakingProcess()> Starting Matchmaking in arena: {1} *****", NAME,
              ServiceLocator::Get<BackendCaches>()->CurrentSelectedArena);
    if (_photonRegionsHandler->IsAnyRegionAvailable()) {
        // An exception from starting the search is turned into a failure exit here, so it does not
        // reach the caller, which may be the resumed ping routine.
        try {
            _matchmakingService->StartMatchmaking();
        } catch (const std::exception& error) {
            Log::Error("[{0}]:MatchmakingProcess()Failed to match make {1}", NAME, error.what());
            QuitWithFailure();
        }
        return;
    }
    if (_regionsPingedAgain) {
        Log::Error("[{0}]:MatchmakingProcess()> No region is within reach.", NAME);
        return QuitWithFailure();
    }
    Log::Info("[{0}]:MatchmakingProcess()> Pinging regions again...", NAME);
    StartRoutine(PingRegionsAgain());
}

// One more try, for a result that comes in time: a ghost that waits for ever helps nobody.
Routine GameManagerGhostAI::PingRegionsAgain() {
    // Set before the wait, so that the MatchmakingProcess call at the end cannot start a third
    // round.
    _regionsPingedAgain = true;
    _regionsReceived = false;
    // The flag is cleared and the handler subscribed before the ping goes out, so a result that
    // arrives at once is not missed.
    _photonRegionsHandler->EventRegionsReceived.Subscribe(*this, [this] { _regionsReceived = true; });
    _photonRegionsHandler->PingRegions();

    const double deadline = Time::Now() + REGIONS_TIME_LIMIT_SECONDS;
    co_await WaitUntil([this, deadline] { return _regionsReceived || Time::Now() >= deadline; });
    // Unsubscribing matters after a timeout too, as a late result would otherwise still call the
    // handler.
    _photonRegionsHandler->EventRegionsReceived.Unsubscribe(*this);
    // Called after a result and after a timeout alike; it asks again whether a region is available
    // and does not rely on the flag.
    MatchmakingProcess();
}

// The match id and the member count are stored because they are needed only later, when the room
// is joined and when the race is loaded.
void GameManagerGhostAI::OnGetMatchId(const std::string& matchId, const std::string& region, int membersOfRoom) {
    _currentMatchId = matchId;
    _membersOfRoom = membersOfRoom;
    Log::Info("[{0}]::OnGetMatch() => Match Id = {1}", NAME, matchId);
    Log::Info("[{0}]::OnGetMatch() => Region = {1}", NAME, region);
    // The region is captured by value, since the reference parameter may no longer be valid when
    // the answer arrives.
    liveEventCallback->CallJoinLiveEventAPI(
        matchId, region, {*this, [this, region](bool streamed) { OnLiveEventChecked(streamed, region); }});
}

// The keep-alive stays where it is: nothing is shown that could hold the frame up.
void GameManagerGhostAI::OnLiveEventChecked(bool streamed, const std::string& region) {
    // Whether the race is streamed changes only the log; the connection is made either way.
    if (streamed) Log::Info("[{0}]. Race Is going to be streamed.", NAME);
    const CustodialWallet& account = *CustodialWalletServicesManager::CustodialWallet();
    // The region must be the one the match was given, as the room is looked for there under the
    // match id. The connection's outcome arrives as an event, in OnConnectedToMaster or
    // OnConnectionToMasterFailed.
    _photonConnectionService->ConnectToMaster(account.PlayfabId(), account.PlayerHandle(), region,
                                              ServiceLocator::Get<EnvironmentSettingsProvider>()->GetPhotonAppid(),
                                              false);
}

void GameManagerGhostAI::OnConnectedToMaster() {
    try {
        // The match id serves as the room's name, so the order in which the members arrive does
        // not matter: the room is created if it is not there yet and joined otherwise.
        _photonRoomService->CreateOrJoinRoom(_currentMatchId);
    } catch (const std::exception& error) {
        Log::Error("[{0}]::OnConnectedToMaster() => {1}", NAME, error.what());
        QuitWithFailure();
    }
}

void GameManagerGhostAI::OnConnectionToMasterFailed() {
    Log::Error("[{0}] The relay refused the connection to the match's region.", NAME);
    QuitWithFailure();
}

void GameManagerGhostAI::OnGameReadyToStart() {
    Log::Info("[{0}]::OnGameReadyToStart() => Player Count = {1} | IsMasterClient = {2}", NAME,
              _photonRoomService->PlayerCount(), _photonRoomService->IsMasterClient());
    // Listeners hear of the success before loading starts, so a true here means that the room was
    // joined, not that the race has loaded.
    MatchmakingFinished.Raise(true, _matchmakingService->MatchId());
    ServiceLocator::Get<LoadRaceHelper>()->LoadRaceScene(true, _membersOfRoom,
                                                         {*this, [] {
                                                              Log::Error("[{0}] The race could not be loaded.", NAME);
                                                              QuitWithFailure();
                                                          }});
}

void GameManagerGhostAI::OnClientDisconnected(DisconnectCause cause) {
    // A disconnect that this client asked for is no failure, so it neither reports a failed
    // matchmaking nor quits.
    if (cause == DisconnectCause::DisconnectByClientLogic) return;
    // Listeners get an empty match id with the failure, and they get it before the quit is
    // requested.
    MatchmakingFinished.Raise(false, "");
    if (cause == DisconnectCause::ServerTimeout || cause == DisconnectCause::ClientTimeout) {
        Log::Error("[{0}] OnClientDisconnected():: There was a timeout. Matchmaking again...", NAME);
    } else {
        Log::Error(
            "[{0}] OnClientDisconnected():: There was an error connecting to our servers. DisconnectionCause:{1}", NAME,
            static_cast<int>(cause));
    }
    QuitWithFailure();
}

void GameManagerGhostAI::OnMatchmakingError(const std::string& error) {
    Log::Error("[{0}] There was an error during matchmaking: {1}", NAME, error);
    QuitWithFailure();
}

// This process has no use for a cancelled queue, so a cancellation ends it in the same way as an
// error.
void GameManagerGhostAI::OnMatchmakingQueueCancelled() {
    Log::Error("[{0}]:OnMatchmakingQueueCancelled()> Check previous logs.", NAME);
    QuitWithFailure();
}

void GameManagerGhostAI::PhotonRaceFinished(const sim::EventRaceEnded& /*event*/) {
    Log::Info("[{0}] The race has ended.", NAME);
    // The success status lets whoever started the process tell a completed race from the failure
    // exits above.
    Engine::Current().Quit(EXIT_SUCCESS);
}

}  // namespace tandor
