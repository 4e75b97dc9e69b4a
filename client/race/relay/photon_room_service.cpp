/*
 * Sends the request to join or create a match's room, and turns the relay's callbacks into events,
 * some of them also reported through SendConnectionFlow. OnStart only subscribes to the connection
 * service; callbacks arrive once that service has announced a client and ListenToCurrentClient has
 * registered on it. Queries ask the connection for its client on each call and keep no room state,
 * while _listenedClient serves only to register and unregister. OnJoinRoomFailed also acts on a
 * refusal, by rejoining or by leaving the race.
 */
#include "client/race/relay/photon_room_service.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/race/connection_flow.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "simulation/model/setup/runtime_config.h"

namespace tandor {
namespace {

// These are milliseconds, whereas the client settings hold seconds.
constexpr int DEFAULT_PLAYER_TTL_MS = 30000;
constexpr int EDITOR_PLAYER_TTL_MS = 180000;
constexpr int DEFAULT_EMPTY_ROOM_TTL_MS = 60000;

/// Spectators watch from the room, and are nobody whom a match waits for.
int PlayerCountOf(const relay::RelayClient* client) {
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    if (!room) return 0;
    // Spectators share one user id and race for nobody.
    return static_cast<int>(std::ranges::count_if(
        room->players, [](const relay::Player& player) { return player.userId != relay::SPECTATOR_USER_ID; }));
}

}  // namespace

// Without a connection service nothing is subscribed and Client() stays null, which its callers in
// this class check for.
void PhotonRoomService::OnStart() {
    _photonConnectionService = ServiceLocator::TryGet<PhotonConnectionService>();
    if (!_photonConnectionService) return;
    _photonConnectionService->EventClientConnectedToMasterSetup.Subscribe(*this,
                                                                          &PhotonRoomService::ListenToCurrentClient);
}

void PhotonRoomService::OnDestroy() {
    // The client is shared with the connection service and may outlive this component, so it must
    // not keep a callback target that is gone.
    if (_listenedClient) _listenedClient->RemoveCallbackTargets(*this);
}

void PhotonRoomService::ListenToCurrentClient() {
    const std::shared_ptr<relay::RelayClient>& client = _photonConnectionService->Client();
    // The event can come again for the same client, which must not be registered twice. For a new
    // client the old registration goes first, so that an abandoned connection no longer raises
    // events here.
    if (!client || client == _listenedClient) return;
    if (_listenedClient) _listenedClient->RemoveCallbackTargets(*this);
    _listenedClient = client;
    _listenedClient->AddCallbackTargets(*this);
}

// The connection may come to hold another client, so callers fetch this pointer anew each time and
// do not store it.
relay::RelayClient* PhotonRoomService::Client() const {
    return _photonConnectionService ? _photonConnectionService->Client().get() : nullptr;
}

relay::EnterRoomParams PhotonRoomService::GetEnterRoomParams(const std::string& roomName, std::int64_t mapId,
                                                             const relay::ClientSettings& settings) {
    int playerTtl = settings.playerTtlSeconds * 1000;
    // Zero or less counts as not set: 30 seconds become 30000 ms, and 0 becomes the default. The
    // empty-room time below follows the same rule.
    if (playerTtl <= 0) playerTtl = DEFAULT_PLAYER_TTL_MS;
    // Stands after the default so that it overrides both: in the editor a setting of 30 seconds
    // still gives 180000 ms.
    if (ApplicationSettings::Get().platform == BuildPlatform::Editor) playerTtl = EDITOR_PLAYER_TTL_MS;
    int emptyRoomTtl = settings.emptyRoomTtlSeconds * 1000;
    if (emptyRoomTtl <= 0) emptyRoomTtl = DEFAULT_EMPTY_ROOM_TTL_MS;

    return {.roomName = roomName,
            .options = {.isVisible = true,
                        .maxPlayers = MaxPlayers,
                        .plugin = PLUGIN_NAME,
                        .properties = {{HIDE_ROOM, false}, {MAP_GUID, mapId}},
                        .playerTtlMs = playerTtl,
                        .emptyRoomTtlMs = emptyRoomTtl}};
}

bool PhotonRoomService::CreateOrJoinRoom() {
    const auto config = ServiceLocator::TryGet<sim::RuntimeConfig>();
    // Checked before anything is sent, so the exception leaves the connection as it was.
    if (!config || !config->Map.IsValid()) throw std::runtime_error("Not valid map found");
    Log::Info("[PhotonRoomService]::CreateOrJoinRoom() => defaultMapGuid: {0}", config->Map.Id);

    relay::RelayClient* client = Client();
    // Without a client these are placeholder settings that go unused, since the condition below
    // tests the client first.
    const relay::ClientSettings settings = client ? client->Settings() : relay::ClientSettings{};
    if (client && client->OpJoinOrCreateRoom(GetEnterRoomParams(RoomName, config->Map.Id, settings))) {
        Log::Info("[PhotonRoomService]::CreateOrJoinRoom() => Client.OpJoinOrCreateRoom() RoomName:{0}", RoomName);
        return true;
    }
    // Also reached when there is no client at all. A caller that gets false has to connect again
    // before its next try.
    if (_photonConnectionService) _photonConnectionService->Disconnect();
    Log::Error("Failed to send join room id operation {0}", RoomName);
    return false;
}

int PhotonRoomService::PlayerCount() const {
    return PlayerCountOf(Client());
}

bool PhotonRoomService::IsMasterClient() const {
    const relay::RelayClient* client = Client();
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    // Compared afresh on each call, so the answer follows a change of master without any
    // bookkeeping here.
    return room && room->masterActorNumber == client->LocalActorNumber();
}

std::optional<int> PhotonRoomService::IntProperty(const std::string& key) const {
    const relay::RelayClient* client = Client();
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    if (!room) return std::nullopt;
    const auto found = room->properties.find(key);
    if (found == room->properties.end()) return std::nullopt;
    // Room properties are variants, and only the 64-bit alternative counts as a number here. That
    // is why SetIntProperty widens its value before sending it.
    const auto* number = std::get_if<std::int64_t>(&found->second);
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

void PhotonRoomService::SetIntProperty(const std::string& key, int value) {
    // Without a client the value is dropped silently.
    if (relay::RelayClient* client = Client()) client->OpSetRoomProperties({{key, std::int64_t{value}}});
}

void PhotonRoomService::OnPlayerEnteredRoom(const relay::Player& player) {
    Log::Info("[PhotonRoomService]::OnPlayerEnteredRoom() => {0}", player.userId);
    Log::Info("Current players count = {0}", PlayerCount());
    EventPlayerEnteredRoom.Raise();
    SendConnectionFlow("photon-connection", "player-entered-room");
}

// Called for a player who has left for good and for one who is merely inactive and may return.
// EventPlayerLeftRoom is raised for both and does not tell them apart; only the log and the flow
// step do, as in "player-left-room:IsInactive-True".
void PhotonRoomService::OnPlayerLeftRoom(const relay::Player& player) {
    if (player.isInactive) {
        Log::Info("[PhotonRoomService]::OnPlayerLeftRoom() => Player is in Room, but inactive : {0}", player.userId);
    } else {
        Log::Info("[PhotonRoomService]::OnPlayerLeftRoom() => {0}", player.userId);
    }
    SendConnectionFlow("photon-connection",
                       std::string("player-left-room:IsInactive-") + (player.isInactive ? "True" : "False"));
    Log::Info("Current players count = {0}", PlayerCount());
    EventPlayerLeftRoom.Raise();
}

void PhotonRoomService::OnMasterClientSwitched(const relay::Player& master) {
    Log::Info("[PhotonRoomService]::OnMasterClientSwitched() => {0}", master.userId);
    const relay::RelayClient* client = Client();
    // Decided by actor number, because user ids are not unique in a room: spectators share one.
    const bool isLocal = client && client->LocalActorNumber() == master.actorNumber;
    // The RoomPlayer is a temporary that lives only until Raise returns, so a subscriber that
    // needs it later must copy it.
    EventOnMasterPlayerSwitched.Raise(RoomPlayer{isLocal, master.actorNumber, master.userId});
}

void PhotonRoomService::OnCreatedRoom() {
    Log::Info("[PhotonRoomService:IMatchmakingCallbacks]::OnCreatedRoom()");
    EventCreateRoom.Raise();
}

void PhotonRoomService::OnCreateRoomFailed(int code, const std::string& message) {
    Log::Info("[PhotonRoomService:IMatchmakingCallbacks]::OnCreateRoomFailed() => Code:{0} - Message {1}", code,
              message);
    EventCreateRoomFailed.Raise();
}

void PhotonRoomService::OnJoinedRoom() {
    Log::Info("[PhotonRoomService:IMatchmakingCallbacks]::OnJoinedRoom()");
    const relay::RelayClient* client = Client();
    const relay::RoomState* room = client ? client->CurrentRoom() : nullptr;
    // The fallbacks serve the log line alone: the requested name when no room is known, and actor
    // 0 when there is no client.
    Log::Info("Entered room '{0}' as actor '{1}'", room ? room->name : RoomName,
              client ? client->LocalActorNumber() : 0);
    EventJoinedRoom.Raise();
}

void PhotonRoomService::OnJoinRoomFailed(int code, const std::string& message) {
    Log::Info("[PhotonRoomService:IMatchmakingCallbacks]::OnJoinRoomFailed() => Code:{0} - Message {1}", code, message);
    // Subscribers hear of the refusal before this method reacts to it, and get the code narrowed
    // to 16 bits; the checks below use the full value.
    EventJoinRoomFailed.Raise(static_cast<std::int16_t>(code));
    SendConnectionFlow("photon-connection", "join-room-failed:" + std::to_string(code) + ":" + message);

    // Two codes are answered here. Any other is left to the subscribers of EventJoinRoomFailed.
    if (code == relay::error_code::USER_INACTIVE) {
        Log::Info("[PhotonRoomService]::OnJoinRoomFailed() => ReconnectAndRejoin()");
        // A refused join leaves the client at the master server, from where it goes back in as the same player.
        if (relay::RelayClient* client = Client()) {
            // Rejoining is an operation of the master server, so from any other state the
            // connection has to be made again first.
            if (client->State() == relay::ClientState::ConnectedToMaster)
                client->OpRejoinRoom();
            else
                client->ReconnectAndRejoin();
        }
    } else if (code == relay::error_code::GAME_DOES_NOT_EXIST) {
        Log::Info(
            "[PhotonRoomService]::OnJoinRoomFailed() => Game does not exist. Sending the player to the main menu.");
        // Without a running race there is no scene to leave, and nothing more happens here.
        if (const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>()) race->ShutDownAllAndReturnToMenu();
    }
}

// Only logged, with no event: this class asks for its room by name and sends no random join.
void PhotonRoomService::OnJoinRandomFailed(int code, const std::string& message) {
    Log::Info("[PhotonRoomService:IMatchmakingCallbacks]::OnJoinRandomFailed() => Code:{0} - Message {1}", code,
              message);
}

void PhotonRoomService::OnLeftRoom() {
    Log::Info("[PhotonRoomService:IMatchmakingCallbacks]::OnLeftRoom()");
    EventLeftRoom.Raise();
}

}  // namespace tandor
