#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tandor::relay {

/// A typed room property.
using PropertyValue = std::variant<bool, std::int64_t, std::string>;

/// Room properties, by key.
using Properties = std::map<std::string, PropertyValue, std::less<>>;

/// The user id that every spectator enters under. A spectator holds no place in a room and no slot in its game, and
/// many may watch one room at once.
constexpr const char* SPECTATOR_USER_ID = "Spectator";

/// Error codes of a refused room operation.
namespace error_code {
constexpr int GAME_ID_ALREADY_EXISTS = 32766;
constexpr int GAME_FULL = 32765;
constexpr int GAME_CLOSED = 32764;
constexpr int NO_RANDOM_MATCH_FOUND = 32760;
constexpr int GAME_DOES_NOT_EXIST = 32758;
/// The user is still in the room as an inactive player: rejoin instead.
constexpr int USER_INACTIVE = 32749;
/// A rejoin found no such user in the room.
constexpr int USER_NOT_IN_ROOM = 32748;
/// The user is in the room on another connection that is still alive.
constexpr int USER_STILL_ACTIVE = 32746;
}  // namespace error_code

/// What a room is created with.
struct RoomOptions {
    bool isVisible = true;
    bool isOpen = true;
    /// 0 takes as many as the server allows.
    int maxPlayers = 0;
    /// The name of the server plug-in to run in the room; empty for none.
    std::string plugin;
    Properties properties;
    /// How long a player who lost the connection keeps a place; 0 removes at once, below 0 keeps for good.
    int playerTtlMs = 0;
    /// How long a room without active players lives on.
    int emptyRoomTtlMs = 0;
};

enum class EnterMode : std::uint8_t { Create, Join, JoinOrCreate, JoinRandom };

/// A player in a room.
struct Player {
    int actorNumber = 0;
    std::string userId;
    std::string nickname;
    bool isInactive = false;

    bool operator==(const Player&) const = default;
};

/// A room as its members see it.
struct RoomState {
    std::string name;
    int maxPlayers = 0;
    bool isVisible = true;
    bool isOpen = true;
    Properties properties;
    std::vector<Player> players;
    int masterActorNumber = 0;

    const Player* Find(int actorNumber) const;
    Player* Find(int actorNumber);
};

inline const Player* RoomState::Find(int actorNumber) const {
    for (const Player& player : players) {
        if (player.actorNumber == actorNumber) return &player;
    }
    return nullptr;
}

inline Player* RoomState::Find(int actorNumber) {
    return const_cast<Player*>(static_cast<const RoomState&>(*this).Find(actorNumber));
}

/// A region of the relay service, as the name server lists it.
struct Region {
    std::string code;
    std::string host;
    int port = 0;

    bool operator==(const Region&) const = default;
};

}  // namespace tandor::relay
