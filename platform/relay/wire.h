#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/relay/disconnect_cause.h"
#include "platform/relay/room.h"
#include "platform/sim/frame/tick_input.h"
#include "platform/sim/sim_bit_stream.h"

// Every message between a relay client and a relay server, and their compact binary form.

namespace tandor::relay::wire {

using sim::Bytes;
using sim::ByteSpan;

constexpr std::size_t MAX_MESSAGE_BYTES = 64 * 1024;
constexpr std::size_t MAX_NAME_BYTES = 128;
constexpr std::size_t MAX_TOKEN_BYTES = 256;
constexpr std::size_t MAX_TEXT_BYTES = 1024;
constexpr std::size_t MAX_PROPERTIES = 64;
constexpr std::size_t MAX_REGIONS = 32;
constexpr std::size_t MAX_CONFIG_BYTES = 32 * 1024;
constexpr std::size_t MAX_INPUTS = 64;
constexpr std::size_t MAX_TICKS = 256;

/// Bytes that are no message.
class WireError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// From the client.

struct GetRegions {
    std::string appId, appVersion;
};

struct Authenticate {
    std::string appId, appVersion, userId, nickname;
    /// The backend session that vouches for the user; a server that checks them takes the user id from it alone. None
    /// enters as a spectator.
    std::string token;
};

struct EnterRoom {
    EnterMode mode = EnterMode::Join;
    std::string name;
    RoomOptions options;
    /// For a random join: what the room's properties must hold.
    Properties expected;
    /// Take back this user's place as an inactive player.
    bool rejoin = false;
};

struct LeaveRoom {
    bool becomeInactive = false;
};

struct SetRoom {
    std::optional<bool> isVisible;
    Properties changed;
};

struct Ping {
    std::uint32_t stamp = 0;
};

/// Joins the room's game with a set-up record, which is adopted when it is the first.
struct StartGame {
    bool racer = true;
    Bytes config;
};

/// A player's input for consecutive ticks.
struct Inputs {
    int firstTick = 0;
    std::vector<sim::InputBits> bits;
};

struct Command {
    int tick = 0;
    sim::CommandBytes bytes;
};

struct Record {
    int tick = 0;
    Bytes bytes;
};

struct Checksum {
    int tick = 0;
    std::uint64_t value = 0;
};

// From the server.

struct Regions {
    std::vector<Region> regions;
};

/// With the user id that the server took.
struct Welcome {
    std::string userId;
};

struct Entered {
    bool created = false;
    int localActorNumber = 0;
    RoomState room;
};

struct EnterFailed {
    EnterMode mode = EnterMode::Join;
    int code = 0;
    std::string message;
};

struct Left {};

struct PlayerJoined {
    Player player;
};

/// A player left, or with `isInactive` lost the connection and may come back.
struct PlayerLeft {
    int actorNumber = 0;
    bool isInactive = false;
};

struct MasterChanged {
    int actorNumber = 0;
};

struct RoomChanged {
    std::optional<bool> isVisible;
    Properties changed;
};

struct Pong {
    std::uint32_t stamp = 0;
};

struct Event {
    std::uint8_t code = 0;
    /// 0 for the server itself.
    int senderActorNumber = 0;
};

/// The set-up record that the room's game adopted, with this member's slot in it (none for a spectator).
struct GameStarted {
    sim::PlayerSlot slot;
    int serverTick = 0;
    Bytes config;
};

/// Final ticks in order, and the last tick that the server has finalised.
struct FinalTicks {
    int serverTick = 0;
    int firstTick = 0;
    std::vector<sim::TickInput> ticks;
};

/// Sent before the server ends a connection.
struct Closing {
    DisconnectCause cause = DisconnectCause::DisconnectByServerLogic;
};

using Message = std::variant<GetRegions, Authenticate, EnterRoom, LeaveRoom, SetRoom, Ping, StartGame, Inputs, Command,
                             Record, Checksum, Regions, Welcome, Entered, EnterFailed, Left, PlayerJoined, PlayerLeft,
                             MasterChanged, RoomChanged, Pong, Event, GameStarted, FinalTicks, Closing>;

/// Throws `WireError` for a message that breaks the limits above.
Bytes Encode(const Message& message);

/// Throws `WireError` for bytes that are not exactly one message within the limits. Never allocates much more than the
/// bytes could describe.
Message Decode(ByteSpan bytes);

}  // namespace tandor::relay::wire
