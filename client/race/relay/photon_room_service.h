#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/objects/component.h"

namespace tandor {

/// One member of a relay room.
struct RoomPlayer {
    bool IsLocal = false;
};

/// The relay room of a match.
class PhotonRoomService : public Component {
public:
    Event<const RoomPlayer&> EventOnMasterPlayerSwitched;

    bool IsMasterClient() const { return _isMasterClient; }

    /// None outside a room, and for a property that the room does not have.
    std::optional<int> IntProperty(const std::string& key) const {
        const auto found = _properties.find(key);
        return found == _properties.end() ? std::nullopt : std::optional(found->second);
    }
    void SetIntProperty(const std::string& key, int value) { _properties[key] = value; }

private:
    std::map<std::string, int> _properties;
    bool _isMasterClient = true;
};

}  // namespace tandor
