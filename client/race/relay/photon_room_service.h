#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/objects/object.h"

namespace tandor {

/// One member of a relay room.
struct RoomPlayer {
    bool IsLocal = false;
};

/// The relay room of a match.
class PhotonRoomService : public Component {
public:
    static constexpr int MaxPlayers = 6;

    Event<> EventJoinedRoom;
    Event<const RoomPlayer&> EventOnMasterPlayerSwitched;

    /// The match id, or the room of the last join.
    std::string RoomName = "TestingRoom";

    /// Joins the room of that name, creating it on the way when it does not exist yet.
    void CreateOrJoinRoom(std::string roomName) {
        RoomName = std::move(roomName);
        CreateOrJoinRoom();
    }
    virtual void CreateOrJoinRoom() {}

    /// The players in the current room; 0 outside a room.
    virtual int PlayerCount() const { return 0; }

    bool IsMasterClient() const { return _isMasterClient; }

    /// None outside a room, and for a property that the room does not have.
    std::optional<int> IntProperty(const std::string& key) const {
        const auto found = _properties.find(key);
        return found == _properties.end() ? std::nullopt : std::optional(found->second);
    }
    void SetIntProperty(const std::string& key, int value) { _properties[key] = value; }

protected:
    void OnCreate() override { GetObject().MakePersistent(); }

    bool _isMasterClient = true;

private:
    std::map<std::string, int> _properties;
};

}  // namespace tandor
