#include "client/race/relay/photon_reconnection_service.h"

#include "client/app/service_locator.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race/start_simulation_service.h"

namespace tandor {
namespace {

constexpr unsigned RECOVERABLE_CAUSES = 0x591;
constexpr int LAST_TESTED_CAUSE = 10;

bool IsSpectator() {
    return ServiceLocator::ContainsInstanceOf<SpectateService>();
}

}  // namespace

bool PhotonReconnectionService::CanRecoverFromDisconnect(relay::DisconnectCause cause) {
    const int number = static_cast<int>(cause);
    return number >= 0 && number <= LAST_TESTED_CAUSE && ((RECOVERABLE_CAUSES >> number) & 1u) != 0;
}

void PhotonReconnectionService::OnCreate() {
    ServiceLocator::Register<PhotonReconnectionService>(*this);
}

void PhotonReconnectionService::OnStart() {
    _connection = ServiceLocator::TryGet<PhotonConnectionService>();
    _room = ServiceLocator::TryGet<PhotonRoomService>();
    if (_connection) _connection->EventClientConnectedToMaster.Subscribe(*this, &PhotonReconnectionService::Arm);
}

void PhotonReconnectionService::OnDestroy() {
    if (_client) _client->RemoveCallbackTargets(*this);
    if (ServiceLocator::TryGet<PhotonReconnectionService>().Get() == this) ServiceLocator::Unregister(*this);
}

void PhotonReconnectionService::Arm() {
    const std::shared_ptr<relay::RelayClient>& client = _connection->Client();
    if (!client) return;
    if (_client && _client != client) _client->RemoveCallbackTargets(*this);
    _client = client;
    _appSettings = _connection->AppSettings();
    _client->AddCallbackTargets(*this);
    if (_recovering) StartRoutine(JoinFromMaster());
}

Routine PhotonReconnectionService::JoinFromMaster() {
    // A rejoin goes on into the room by itself, right after this frame's callbacks.
    co_await NextFrame();
    if (_recovering && _client && _client->State() == relay::ClientState::ConnectedToMaster) JoinRecordedRoom();
}

void PhotonReconnectionService::OnDisconnected(relay::DisconnectCause cause) {
    if (!CanRecoverFromDisconnect(cause)) {
        Log::Info("[PhotonReconnectionService:IConnectionCallbacks]::OnDisconnected()::Can't reconnect, cause = {0}",
                  relay::NameOf(cause));
        const bool wasRecovering = std::exchange(_recovering, false);
        _waiting.Stop();
        _reconnecting.Stop();
        StopListeningToRoom();
        ConnectionLost.Raise();
        // A race that lost its relay for good would otherwise have no way out; one that ended itself is leaving.
        if (cause != relay::DisconnectCause::DisconnectByClientLogic &&
            (wasRecovering || ServiceLocator::ContainsInstanceOf<RaceSceneSimulationManager>())) {
            ReturnToMenu();
        }
        return;
    }
    if (_recovering && ++_recoveryAttempts >= MAX_RECOVERY_ATTEMPTS) {
        Log::Error(
            "[PhotonReconnectionService]::OnDisconnected() => The relay did not take the client back in {0} tries.",
            MAX_RECOVERY_ATTEMPTS);
        return GiveUp();
    }
    if (!_recovering) _recoveryAttempts = 0;
    SimRunner::ShutdownAll(/*immediate=*/true);
    Log::Info("[PhotonReconnectionService:IConnectionCallbacks]::OnDisconnected()::Trying to reconnect");
    if (_room) {
        _room->EventJoinedRoom.Subscribe(*this, &PhotonReconnectionService::OnJoinedRoom);
        _room->EventJoinRoomFailed.Subscribe(*this, &PhotonReconnectionService::OnJoinRoomFailed);
    }
    _recovering = true;
    _checksMade = 0;
    _waiting.Stop();
    // A try still waiting for the backend's answer belongs to the link that has just gone.
    _reconnecting.Stop();
    _waiting = StartRoutine(WaitForInternet(0));
}

Routine PhotonReconnectionService::WaitForInternet(int firstCheck) {
    _internetFound = false;
    const auto checker = ServiceLocator::TryGet<InternetChecker>();
    if (checker) {
        co_await checker->WaitForConnection({}, std::nullopt, MAX_INTERNET_CHECKS,
                                            {*this, &PhotonReconnectionService::OnInternetChecked}, firstCheck);
    }
    if (_internetFound) co_return;
    // Ten checks found no internet: the race is lost.
    Log::Error("[PhotonReconnectionService]::WaitForInternet() => No internet after {0} checks.", MAX_INTERNET_CHECKS);
    GiveUp();
}

void PhotonReconnectionService::OnInternetChecked(bool connected) {
    ++_checksMade;
    if (!connected) return ConnectionLost.Raise();
    _internetFound = true;
    _reconnecting.Stop();
    _reconnecting = StartRoutine(TryToReconnect());
}

void PhotonReconnectionService::Recover() {
    if (!_recovering || !_client) return;
    // A rejoin that the room refused leaves the client at the master server, which asks the room again.
    if (_client->State() == relay::ClientState::ConnectedToMaster && _client->OpRejoinRoom()) return;
    if (_client->ReconnectAndRejoin()) return;
    Log::Error("ReconnectAndRejoin failed, trying Reconnect");
    if (_client->ReconnectToMaster()) return;
    Log::Error("Reconnect failed, trying ConnectUsingSettings");
    if (_client->ConnectUsingSettings(_appSettings)) return;
    Log::Error("ConnectUsingSettings failed");
    // Nothing is under way that could still bring the race back.
    if (_recovering) GiveUp();
}

void PhotonReconnectionService::JoinRecordedRoom() {
    const auto starter = ServiceLocator::TryGet<StartSimulationService>();
    const auto record = starter ? starter->RecordedConnection() : std::nullopt;
    if (!_client) return;
    if (!record) {
        // With no room to go back to, nothing else would end the wait.
        Log::Error("[PhotonReconnectionService]::JoinRecordedRoom() => No room is recorded to go back to.");
        if (_recovering) GiveUp();
        return;
    }
    _client->OpJoinRoom({.roomName = record->room});
}

void PhotonReconnectionService::OnJoinedRoom() {
    StopListeningToRoom();
    _recovering = false;
    _waiting.Stop();
    _reconnecting.Stop();
    const relay::RoomState* room = _client ? _client->CurrentRoom() : nullptr;
    if (!room || !room->properties.contains(PhotonRoomService::MAP_GUID) ||
        !room->properties.contains(PhotonRoomService::STARTED)) {
        return;
    }
    // Only a race that this client had running there is taken up again; else the loading handshake starts it.
    const auto starter = ServiceLocator::TryGet<StartSimulationService>();
    if (!starter || starter->StartedRoom() != room->name) return;
    Log::Info("[PhotonReconnectionService]::ReconnectQuantumRunner()::Game already running");
    starter->StartQuantumGame(IsSpectator(), true, {}, 0);
}

void PhotonReconnectionService::OnJoinRoomFailed(std::int16_t code) {
    if (code == relay::error_code::USER_NOT_IN_ROOM) return JoinRecordedRoom();
    // The room service answers these.
    if (code == relay::error_code::USER_INACTIVE || code == relay::error_code::GAME_DOES_NOT_EXIST) return;
    if (!_recovering) return;
    // Otherwise nothing would ever try again, and the player would wait for a race that goes on without them.
    Log::Error("[PhotonReconnectionService]::OnJoinRoomFailed() => The room refused the way back, code {0}.", code);
    if (++_recoveryAttempts >= MAX_RECOVERY_ATTEMPTS || _checksMade >= MAX_INTERNET_CHECKS) {
        Log::Info(
            "[PhotonReconnectionService]::OnJoinRoomFailed() => No try is left. Sending the player to the main "
            "menu.");
        return GiveUp();
    }
    _waiting.Stop();
    _waiting = StartRoutine(TryAgainLater());
}

Routine PhotonReconnectionService::TryAgainLater() {
    co_await Delay(InternetChecker::CalculateDelay(_checksMade - 1, std::nullopt));
    if (_recovering) co_await WaitForInternet(_checksMade);
}

void PhotonReconnectionService::StopListeningToRoom() {
    if (!_room) return;
    _room->EventJoinedRoom.Unsubscribe(*this, &PhotonReconnectionService::OnJoinedRoom);
    _room->EventJoinRoomFailed.Unsubscribe(*this, &PhotonReconnectionService::OnJoinRoomFailed);
}

void PhotonReconnectionService::GiveUp() {
    _recovering = false;
    _waiting.Stop();
    _reconnecting.Stop();
    _recoveryAttempts = 0;
    StopListeningToRoom();
    ReturnToMenu();
}

void PhotonReconnectionService::ReturnToMenu() {
    Log::Info("[PhotonReconnectionService]::ReturnToMenu()");
    // The spectator's menu is its own, and it has no lobby.
    if (const auto spectate = ServiceLocator::TryGet<SpectateService>()) {
        spectate->LoadMenuSpectatorScene();
        return;
    }
    if (const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>())
        return race->ShutDownAllAndReturnToMenu();
    MatchLostOutsideRace.Raise();
}

}  // namespace tandor
