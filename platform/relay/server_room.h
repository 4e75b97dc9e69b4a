#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/relay/room_game.h"
#include "platform/relay/room_plugin.h"
#include "platform/relay/transport.h"
#include "platform/relay/wire.h"

namespace tandor::relay {

/// A room on the relay server: its members, properties and game, and the plug-in that watches them.
class ServerRoom final : public RoomHost {
public:
    /// Final ticks go out in batches of this many, except to a member who is catching up.
    static constexpr int TICKS_PER_BATCH = 2;

    ServerRoom(std::string name, RoomOptions options, std::unique_ptr<RoomPlugin> plugin, double now);
    ~ServerRoom() override;

    const std::string& RoomName() const override { return _state.name; }
    std::vector<RoomMember> Members() const override;
    void SendEvent(std::uint8_t code, int toActorNumber = 0) override;

    const RoomState& State() const { return _state; }
    /// Full of players; spectators do not count.
    bool IsFull() const;

    /// 0 when the user may enter, else the error code. Spectators take no place, so they are never refused for one.
    /// With `mayTakeOver`, for a user whose identity is proven, a rejoin may take the place of a link that still counts
    /// as live.
    int CanEnter(const std::string& userId, bool rejoin, bool spectator = false, bool mayTakeOver = false) const;

    /// The actor of the user's place while a link holds it, else 0.
    int LiveActorOf(const std::string& userId) const;

    /// Admits a connection, which is told so, and returns its actor number. Check `CanEnter` first. A spectator is
    /// always a new member, who watches the game and sends nothing into it. A place that another link still holds is
    /// taken over: the others see the player leave and come back, as when that link drops.
    int Enter(Connection& link, const std::string& userId, const std::string& nickname, bool created,
              bool spectator = false);

    /// The member's connection is gone or it left; with `mayReturn` it keeps its place for the player time-to-live.
    void Drop(int actorNumber, bool mayReturn, double now);

    /// A message that a member sent. False for one that is not allowed.
    bool Handle(int actorNumber, const wire::Message& message, double now);

    /// Keeps the clocks; returns false once the room has closed.
    bool Update(double now);

private:
    struct Member {
        Player player;
        Connection* link = nullptr;
        bool spectator = false;
        double inactiveSince = 0;
        bool inGame = false;
        /// A spectator who asked to watch before the game had a set-up record.
        bool awaitingGame = false;
        int sentThroughTick = 0;
        int lastChecksumTick = 0;
    };

    Member* Find(int actorNumber);
    Member* FindUser(const std::string& userId);
    RoomMember Describe(const Member& member) const;
    void Send(Member& member, const wire::Message& message, Channel channel = Channel::Reliable);
    void SendToAll(const wire::Message& message, int exceptActor = -1);
    void Remove(int actorNumber);
    void ElectMaster();
    void ShipTicks(Member& member, bool all);
    bool HandleGame(Member& member, const wire::Message& message, double now);
    bool HandleSpectator(Member& member, const wire::Message& message);
    void JoinGame(Member& member, std::optional<sim::PlayerSlot> seat);

    RoomState _state;
    RoomOptions _options;
    std::unique_ptr<RoomPlugin> _plugin;
    std::vector<Member> _members;
    RoomGame _game;
    int _nextActor = 1;
    double _lastUpdate;
    double _emptySince;
    bool _closed = false;
};

}  // namespace tandor::relay
