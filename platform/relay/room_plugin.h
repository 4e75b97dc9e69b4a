#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/frame/tick_input.h"
#include "platform/sim/sim_bit_stream.h"

namespace tandor::relay {

/// A member of a room, as the server sees it.
struct RoomMember {
    int actorNumber = 0;
    std::string userId;
    /// Racers take slots 0 and up in the order in which they joined; a spectator has none.
    std::optional<sim::PlayerSlot> slot;
    bool isInactive = false;
};

/// What a plug-in may ask of the room that it runs in. Valid only during the plug-in's calls.
class RoomHost {
public:
    virtual ~RoomHost() = default;

    virtual const std::string& RoomName() const = 0;
    virtual std::vector<RoomMember> Members() const = 0;

    /// An event from the server itself, to one actor or, with 0, to every member.
    virtual void SendEvent(std::uint8_t code, int toActorNumber = 0) = 0;
};

/// The game's code on the relay server, one instance a room: it sees the room's game as it is confirmed.
///
/// Calls come on the server's thread, in tick order, and never while another is under way.
class RoomPlugin {
public:
    virtual ~RoomPlugin() = default;

    /// The set-up record that the room adopted, which every member was handed too.
    virtual void OnGameStarted(RoomHost& /*room*/, sim::ByteSpan /*config*/) {}

    /// A tick whose input is final, as every member receives it. Absent players are flagged in it.
    virtual void OnTickConfirmed(RoomHost& /*room*/, int /*tick*/, const sim::TickInput& /*tick*/) {}

    /// A member's checksum of its verified frame at a tick.
    virtual void OnChecksum(RoomHost& /*room*/, const RoomMember& /*from*/, int /*tick*/, std::uint64_t /*checksum*/) {}

    virtual void OnMemberJoined(RoomHost& /*room*/, const RoomMember& /*member*/) {}
    /// `member.isInactive` tells whether it may still come back.
    virtual void OnMemberLeft(RoomHost& /*room*/, const RoomMember& /*member*/) {}

    /// Once for every pass of the server's loop, with the time since the last.
    virtual void OnUpdate(RoomHost& /*room*/, double /*seconds*/) {}

    /// The room is closing, and no further call follows.
    virtual void OnRoomClosed(RoomHost& /*room*/) {}
};

/// Makes the plug-in that a new room names in its options; none for a name that the server does not know.
using PluginFactory = std::function<std::unique_ptr<RoomPlugin>(const std::string& pluginName)>;

}  // namespace tandor::relay
