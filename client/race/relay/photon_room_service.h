#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/objects/object.h"
#include "platform/relay/relay_client.h"

namespace tandor {

class PhotonConnectionService;

/// One member of a relay room.
struct RoomPlayer {
    bool IsLocal = false;
    int ActorNumber = 0;
    std::string UserId;
};

/// Joins the relay room of a match, which is named by the match id, and raises the room's callbacks as its own events.
class PhotonRoomService : public Component, public relay::MatchmakingCallbacks, public relay::InRoomCallbacks {
public:
    static constexpr int MaxPlayers = 6;
    static constexpr const char* PLUGIN_NAME = "QuantumPlugin";
    static constexpr const char* HIDE_ROOM = "HIDE-ROOM";
    static constexpr const char* MAP_GUID = "MAP-GUID";
    static constexpr const char* STARTED = "STARTED";

    Event<> EventCreateRoom;
    Event<> EventCreateRoomFailed;
    Event<> EventJoinedRoom;
    Event<std::int16_t> EventJoinRoomFailed;
    Event<> EventLeftRoom;
    Event<> EventPlayerEnteredRoom;
    Event<> EventPlayerLeftRoom;
    Event<const RoomPlayer&> EventOnMasterPlayerSwitched;

    /// The match id, or the room of the last join.
    std::string RoomName = "TestingRoom";

    /// Joins the room of that name, creating it on the way when it does not exist yet.
    bool CreateOrJoinRoom(std::string roomName) {
        RoomName = std::move(roomName);
        return CreateOrJoinRoom();
    }
    /// False when the request could not be sent, and the connection has been let go. Throws `std::runtime_error`
    /// when the set-up record names no valid map.
    virtual bool CreateOrJoinRoom();

    /// The race room's options for the map.
    static relay::EnterRoomParams GetEnterRoomParams(const std::string& roomName, std::int64_t mapId,
                                                     const relay::ClientSettings& settings);

    /// The racers in the current room, spectators left out; 0 outside a room.
    virtual int PlayerCount() const;
    virtual bool IsMasterClient() const;

    /// None outside a room, and for a property that the room does not have or that is not a number.
    virtual std::optional<int> IntProperty(const std::string& key) const;
    /// Shows in `IntProperty` once the server has echoed it.
    virtual void SetIntProperty(const std::string& key, int value);

    void OnPlayerEnteredRoom(const relay::Player& player) override;
    void OnPlayerLeftRoom(const relay::Player& player) override;
    void OnMasterClientSwitched(const relay::Player& master) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnLeftRoom() override;

protected:
    void OnCreate() override { GetObject().MakePersistent(); }
    void OnStart() override;
    void OnDestroy() override;

    /// The connection's current client, if there is one.
    relay::RelayClient* Client() const;

private:
    void ListenToCurrentClient();

    Ref<PhotonConnectionService> _photonConnectionService;
    std::shared_ptr<relay::RelayClient> _listenedClient;
};

}  // namespace tandor
