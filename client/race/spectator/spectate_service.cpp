/*
 * Carries a spectator from the relay's master server into a live event's room and, at the end,
 * back to the menu. Each step subscribes to the event that triggers the next: the master
 * connection leads to the join, and a join that fails because the room does not exist is tried
 * again after a delay. RoomName and IsSpectating are set first and read by the later callbacks,
 * and clearing IsSpectating stops a pending retry.
 */
#include "client/race/spectator/spectate_service.h"

#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {

void SpectateService::OnCreate() {
    GetObject().MakePersistent();
    ServiceLocator::Register<SpectateService>(*this);
}

void SpectateService::OnDestroy() {
    // Another instance may hold the registration, and destroying this one must not remove it.
    if (ServiceLocator::TryGet<SpectateService>().Get() == this) ServiceLocator::Unregister(*this);
}

void SpectateService::StartPhotonConnectionToSpectate(std::string roomName, std::string regionId, std::string appId) {
    IsSpectating = true;
    RoomName = std::move(roomName);
    const auto connection = ServiceLocator::Get<PhotonConnectionService>();
    // Dropping an earlier subscription first keeps a repeated call from joining the room twice on
    // one connection.
    connection->EventClientConnectedToMaster.Unsubscribe(*this);
    connection->EventClientConnectedToMaster.Subscribe(*this, &SpectateService::OnConnectedToMaster);
    connection->ConnectToMaster(USER_ID_SPECTATOR, USER_ID_SPECTATOR, std::move(regionId), std::move(appId),
                                /*checkHandler=*/false);
}

void SpectateService::OnConnectedToMaster() {
    ServiceLocator::Get<PhotonConnectionService>()->EventClientConnectedToMaster.Unsubscribe(*this);
    Log::Warning("Joining Room to Spectate");
    const auto room = ServiceLocator::Get<PhotonRoomService>();
    room->EventLeftRoom.Unsubscribe(*this);
    room->EventJoinedRoom.Unsubscribe(*this);
    room->EventJoinRoomFailed.Unsubscribe(*this);
    room->EventLeftRoom.Subscribe(*this, &SpectateService::OnLeftRoom);
    room->EventJoinedRoom.Subscribe(*this, &SpectateService::OnJoinedRoom);
    room->EventJoinRoomFailed.Subscribe(*this, &SpectateService::OnJoinRoomFailed);
    room->CreateOrJoinRoom(RoomName);
}

void SpectateService::OnJoinedRoom() {
    const auto room = ServiceLocator::Get<PhotonRoomService>();
    // EventLeftRoom stays subscribed, because OnLeftRoom is what closes the connection later.
    room->EventJoinedRoom.Unsubscribe(*this);
    room->EventJoinRoomFailed.Unsubscribe(*this);
    Log::Warning("On Spectator Joined Room: {0}", RoomName);
}

void SpectateService::OnJoinRoomFailed(std::int16_t code) {
    // The failure subscription is kept, so a retry that fails the same way lands here again and
    // schedules another one.
    if (code != relay::error_code::GAME_DOES_NOT_EXIST || !IsSpectating) return;
    StartRoutine(JoinAgain());
}

Routine SpectateService::JoinAgain() {
    co_await Delay(JOIN_RETRY_SECONDS);
    const auto connection = ServiceLocator::Get<PhotonConnectionService>();
    const std::shared_ptr<relay::RelayClient> client = connection->Client();
    // Much can change during the delay: the spectator may have gone back to the menu, or the
    // client may have lost the master server or entered a room.
    if (!IsSpectating || !client || client->State() != relay::ClientState::ConnectedToMaster) co_return;
    ServiceLocator::Get<PhotonRoomService>()->CreateOrJoinRoom(RoomName);
}

void SpectateService::OnLeftRoom() {
    ServiceLocator::Get<PhotonRoomService>()->EventLeftRoom.Unsubscribe(*this);
    ServiceLocator::Get<PhotonConnectionService>()->Disconnect();
}

void SpectateService::CreateSpectatorEntity() {
    // A second race start must not leave two views, so the old one goes before its successor is
    // made.
    DestroySpectatorView();
    GetObject().AddChild("Spectator", SpectatorViewEntityTemplate);
    RaceLoaded.Raise();
}

void SpectateService::AdoptSpectator(Ref<MultiplayerSpectatorView> view, Object& object) {
    Spectator = std::move(view);
    _spectatorObject = object;
}

// A spectator's session ends by leaving the room, and the room's departure ends the connection.
void SpectateService::LeaveRelay() {
    const auto connection = ServiceLocator::TryGet<PhotonConnectionService>();
    const std::shared_ptr<relay::RelayClient> client = connection ? connection->Client() : nullptr;
    if (!client) return;
    // When the leave request is accepted, OnLeftRoom disconnects later. Outside a room, or if the
    // request is refused, the code drops the room callbacks and disconnects at once.
    if (client->InRoom() && client->OpLeaveRoom()) return;
    const auto room = ServiceLocator::Get<PhotonRoomService>();
    room->EventLeftRoom.Unsubscribe(*this);
    room->EventJoinedRoom.Unsubscribe(*this);
    room->EventJoinRoomFailed.Unsubscribe(*this);
    connection->Disconnect();
}

void SpectateService::DestroySpectatorView() {
    if (Spectator && _spectatorObject) _spectatorObject->Destroy();
    Spectator = nullptr;
    _spectatorObject = nullptr;
}

Task<> SpectateService::LoadMenuSpectatorScene() {
    DestroySpectatorView();
    if (const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>()) race->ShutDownAllAndReturnToMenu();
    LeaveRelay();
    // Cleared before the load suspends, so a JoinAgain that wakes in the meantime gives up.
    IsSpectating = false;
    const Template build = MenuSpectatorScene;
    // Without a menu template the scene is still loaded, with nothing built in it.
    co_await Scenes::Load(MENU_SPECTATOR_SCENE, build ? build : Template([](Object&) {}));
    MenuLoaded.Raise();
    AddressableManager::ReleaseMemory();
}

}  // namespace tandor
