/*
 * Runs one room on the server: its members, their game, and the plug-in that watches both. `Enter`
 * and `Drop` tie connections to members, `Handle` routes what a member sends into the room's
 * properties or the game, and `Update` moves time on, finalising ticks and shipping them. A member
 * without a link is a player who may still return. Pointers to members point into `_members`, so
 * they last only until a member is added or removed.
 */
#include "platform/relay/server_room.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tandor::relay {

// Members are initialised in the order in which the class declares them, so `_state` has to come
// before `_options`, which moves from the `options` that `_state` copies. The room counts as empty
// from `now`: with an `emptyRoomTtlMs` of 0, the first `Update` closes it unless someone has
// entered.
ServerRoom::ServerRoom(std::string name, RoomOptions options, std::unique_ptr<RoomPlugin> plugin, double now)
    : _state{.name = std::move(name),
             .maxPlayers = options.maxPlayers,
             .isVisible = options.isVisible,
             .isOpen = options.isOpen,
             .properties = options.properties},
      _options(std::move(options)),
      _plugin(std::move(plugin)),
      _lastUpdate(now),
      _emptySince(now) {}

ServerRoom::~ServerRoom() = default;

std::vector<RoomMember> ServerRoom::Members() const {
    std::vector<RoomMember> members;
    for (const Member& member : _members) members.push_back(Describe(member));
    return members;
}

// The slot is looked up in the game by user id, so a player has none before being seated and keeps
// it while disconnected.
RoomMember ServerRoom::Describe(const Member& member) const {
    return {.actorNumber = member.player.actorNumber,
            .userId = member.player.userId,
            .slot = member.spectator ? std::nullopt : _game.SlotOf(member.player.userId),
            .isInactive = member.player.isInactive};
}

void ServerRoom::SendEvent(std::uint8_t code, int toActorNumber) {
    const wire::Event event{.code = code, .senderActorNumber = 0};
    if (toActorNumber == 0) {
        SendToAll(event);
    } else if (Member* member = Find(toActorNumber)) {
        Send(*member, event);
    }
}

// Inactive players count, since their places are being held for them. Spectators do not.
bool ServerRoom::IsFull() const {
    const auto players = std::ranges::count_if(_members, [](const Member& each) { return !each.spectator; });
    return _state.maxPlayers > 0 && players >= _state.maxPlayers;
}

// Returns 0 for yes, otherwise an error code. A rejoin skips the tests for a closed or full room,
// because the player already holds a place. A plain join by someone who is inactive is sent back
// with `USER_INACTIVE`, so that the client rejoins instead.
int ServerRoom::CanEnter(const std::string& userId, bool rejoin, bool spectator, bool mayTakeOver) const {
    if (spectator) return _state.isOpen ? 0 : error_code::GAME_CLOSED;
    const auto member = std::ranges::find_if(
        _members, [&](const Member& each) { return !each.spectator && each.player.userId == userId; });
    const bool known = member != _members.end();
    if (known && !member->player.isInactive && !(rejoin && mayTakeOver)) return error_code::USER_STILL_ACTIVE;
    if (rejoin) return known ? 0 : error_code::USER_NOT_IN_ROOM;
    if (known) return error_code::USER_INACTIVE;
    if (!_state.isOpen) return error_code::GAME_CLOSED;
    if (IsFull()) return error_code::GAME_FULL;
    return 0;
}

int ServerRoom::LiveActorOf(const std::string& userId) const {
    const auto member = std::ranges::find_if(
        _members, [&](const Member& each) { return !each.spectator && each.player.userId == userId && each.link; });
    return member == _members.end() ? 0 : member->player.actorNumber;
}

// Makes no admission test of its own: `CanEnter` has to be asked first. A returning player keeps
// the actor number; anyone else gets a new one.
int ServerRoom::Enter(Connection& link, const std::string& userId, const std::string& nickname, bool created,
                      bool spectator) {
    Member* member = spectator ? nullptr : FindUser(userId);
    // The user is taking over from another connection that is still linked. The others and the
    // plug-in are told that the player left, so that the join announced below follows a leave, as
    // it does after an ordinary reconnect.
    if (member && member->link && member->link != &link) {
        const int actor = member->player.actorNumber;
        SendToAll(wire::PlayerLeft{.actorNumber = actor, .isInactive = true}, actor);
        if (_plugin) {
            RoomMember gone = Describe(*member);
            gone.isInactive = true;
            _plugin->OnMemberLeft(*this, gone);
        }
    }
    if (member) {
        // The member is then rebuilt from its player and the new link alone. Everything else
        // returns to its default, so no progress of the old connection, such as the ticks sent or
        // the last checksum, carries over.
        member->player.isInactive = false;
        member->player.nickname = nickname;
        *member = {.player = member->player, .link = &link};
    } else {
        _members.push_back({.player = {.actorNumber = _nextActor++, .userId = userId, .nickname = nickname},
                            .link = &link,
                            .spectator = spectator});
        member = &_members.back();
    }
    // No time is infinitely far past this, so the closing test in `Update` cannot hold until
    // `Drop` sets a real time.
    _emptySince = std::numeric_limits<double>::infinity();
    const int actor = member->player.actorNumber;
    // Has to precede the snapshot, so that a first player sees itself as master.
    if (_state.masterActorNumber == 0 && !spectator) _state.masterActorNumber = actor;

    RoomState snapshot = _state;
    for (const Member& each : _members) snapshot.players.push_back(each.player);
    // The newcomer gets the full room, itself included, before the others hear of it and before
    // the plug-in can send it an event.
    Send(*member, wire::Entered{.created = created, .localActorNumber = actor, .room = std::move(snapshot)});
    SendToAll(wire::PlayerJoined{member->player}, actor);
    if (_plugin) _plugin->OnMemberJoined(*this, Describe(*member));
    return actor;
}

void ServerRoom::Drop(int actorNumber, bool mayReturn, double now) {
    Member* member = Find(actorNumber);
    // A second drop of the same member changes nothing, so neither `inactiveSince` nor
    // `_emptySince` is pushed back.
    if (!member || !member->link) return;
    // A spectator holds no place to come back to: it enters again as a new one.
    if (mayReturn && _options.playerTtlMs != 0 && !member->spectator) {
        member->link = nullptr;
        member->player.isInactive = true;
        member->inactiveSince = now;
        member->inGame = false;
        SendToAll(wire::PlayerLeft{.actorNumber = actorNumber, .isInactive = true});
        if (_plugin) _plugin->OnMemberLeft(*this, Describe(*member));
    } else {
        Remove(actorNumber);
    }
    // Comes after the link is cleared or the member erased, so the one who left cannot be elected
    // again.
    if (_state.masterActorNumber == actorNumber) ElectMaster();
    // A connected spectator is enough to keep the room from counting as empty.
    if (std::ranges::none_of(_members, [](const Member& each) { return each.link != nullptr; })) _emptySince = now;
}

void ServerRoom::Remove(int actorNumber) {
    const auto member =
        std::ranges::find(_members, actorNumber, [](const Member& each) { return each.player.actorNumber; });
    if (member == _members.end()) return;
    // Described before the erase, while the member still exists. `isInactive` is then cleared even
    // for a player whose time ran out, to say that it will not come back. The game still keeps the
    // seat for that user id.
    RoomMember gone = Describe(*member);
    gone.isInactive = false;
    _members.erase(member);
    SendToAll(wire::PlayerLeft{.actorNumber = actorNumber, .isInactive = false});
    if (_plugin) _plugin->OnMemberLeft(*this, gone);
}

// The lowest actor number among connected players wins: with players 3 and 5 and spectator 2, it
// is 3. With no player connected the master is 0, which is not announced, and the next player to
// enter takes the role.
void ServerRoom::ElectMaster() {
    int master = 0;
    for (const Member& member : _members) {
        if (member.link && !member.spectator && (master == 0 || member.player.actorNumber < master))
            master = member.player.actorNumber;
    }
    if (master == _state.masterActorNumber) return;
    _state.masterActorNumber = master;
    if (master != 0) SendToAll(wire::MasterChanged{master});
}

bool ServerRoom::Handle(int actorNumber, const wire::Message& message, double now) {
    Member* member = Find(actorNumber);
    if (!member || !member->link) return false;
    if (member->spectator) return HandleSpectator(*member, message);
    if (const auto* set = std::get_if<wire::SetRoom>(&message)) {
        // Merged in a copy, so that a change which would exceed the limit leaves the properties
        // untouched.
        Properties merged = _state.properties;
        for (const auto& [key, value] : set->changed) merged[key] = value;
        if (merged.size() > wire::MAX_PROPERTIES) return false;
        _state.properties = std::move(merged);
        if (set->isVisible) _state.isVisible = *set->isVisible;
        SendToAll(wire::RoomChanged{.isVisible = set->isVisible, .changed = set->changed});
        return true;
    }
    return HandleGame(*member, message, now);
}

bool ServerRoom::HandleSpectator(Member& member, const wire::Message& message) {
    // A spectator watches: it joins the game without a slot, on the racers' set-up record, and nothing that it sends
    // reaches the room or its game.
    if (!std::holds_alternative<wire::StartGame>(message) || member.inGame || member.awaitingGame) return false;
    if (_game.IsStarted()) {
        JoinGame(member, std::nullopt);
    } else {
        // `HandleGame` lets the waiting spectators in when a player's `StartGame` starts the game.
        member.awaitingGame = true;
    }
    return true;
}

// `GameStarted` has to go out before the ticks, since the client ignores final ticks until it has
// started. Its `serverTick` tells the client how many ticks are on their way, and it predicts
// nothing until they have arrived.
void ServerRoom::JoinGame(Member& member, std::optional<sim::PlayerSlot> seat) {
    member.inGame = true;
    member.awaitingGame = false;
    member.sentThroughTick = 0;
    Send(member,
         wire::GameStarted{
             .slot = seat.value_or(sim::PlayerSlot()), .serverTick = _game.LastFinalTick(), .config = _game.Config()});
    ShipTicks(member, /*all=*/true);
}

bool ServerRoom::HandleGame(Member& member, const wire::Message& message, double now) {
    const std::optional<sim::PlayerSlot> slot = Describe(member).slot;
    // Without a seat the stamp is an invalid slot, which the game refuses for inputs, commands and
    // records alike.
    const sim::PlayerSlot stamp = slot.value_or(sim::PlayerSlot());
    if (const auto* start = std::get_if<wire::StartGame>(&message)) {
        if (member.inGame) return false;
        // Read before `Seat`, which starts the game. The plug-in then hears of the start before
        // any member is sent it.
        const bool adopting = !_game.IsStarted();
        const auto seat = _game.Seat(member.player.userId, start->racer, start->config, now);
        if (adopting && _plugin) _plugin->OnGameStarted(*this, _game.Config());
        JoinGame(member, seat);
        if (adopting) {
            for (Member& each : _members) {
                if (each.awaitingGame && each.link) JoinGame(each, std::nullopt);
            }
        }
        return true;
    }
    if (const auto* inputs = std::get_if<wire::Inputs>(&message)) return _game.TakeInputs(stamp, *inputs);
    if (const auto* command = std::get_if<wire::Command>(&message)) return _game.TakeCommand(stamp, *command);
    if (const auto* record = std::get_if<wire::Record>(&message)) return _game.TakeRecord(stamp, *record);
    if (const auto* checksum = std::get_if<wire::Checksum>(&message)) {
        // Checksums must rise and be for final ticks. After one for 60, with 120 the last final
        // tick, 61 to 120 are accepted.
        if (!member.inGame || checksum->tick <= member.lastChecksumTick || checksum->tick > _game.LastFinalTick())
            return false;
        member.lastChecksumTick = checksum->tick;
        if (_plugin) _plugin->OnChecksum(*this, Describe(member), checksum->tick, checksum->value);
        return true;
    }
    return false;
}

// Returns false once the room has closed. The order matters: expired players go first, then ticks
// become final, the plug-in sees them, and the members are sent them.
bool ServerRoom::Update(double now) {
    if (_closed) return false;
    const double seconds = now - std::exchange(_lastUpdate, now);

    // Collected first, because `Remove` erases from `_members` and would upset a loop over it.
    // With a `playerTtlMs` of 1500, a player who dropped at 10.0 goes in the first pass at 11.5 or
    // later.
    std::vector<int> expired;
    for (const Member& member : _members) {
        if (member.player.isInactive && _options.playerTtlMs >= 0 &&
            now - member.inactiveSince >= _options.playerTtlMs / 1000.0)
            expired.push_back(member.player.actorNumber);
    }
    for (const int actor : expired) Remove(actor);

    std::bitset<sim::MAX_PLAYERS> present;
    for (const Member& member : _members) {
        const auto slot = Describe(member).slot;
        // A player who has entered again counts as present at once, even before sending
        // `StartGame`.
        if (slot && member.link) present.set(slot->Index());
    }
    const int finalised = _game.Advance(now, present);
    if (_plugin) {
        const auto& history = _game.History();
        // Tick 1 is at index 0. If 3 ticks became final and the last is 13, the plug-in gets 11,
        // 12 and 13.
        for (int tick = _game.LastFinalTick() - finalised + 1; tick <= _game.LastFinalTick(); ++tick)
            _plugin->OnTickConfirmed(*this, tick, history[tick - 1]);
    }
    for (Member& member : _members) {
        if (member.link && member.inGame) ShipTicks(member, /*all=*/false);
    }
    if (_plugin) _plugin->OnUpdate(*this, seconds);

    // A negative time counts as 0 here, unlike `playerTtlMs`, where it means for good.
    if (now - _emptySince >= std::max(0, _options.emptyRoomTtlMs) / 1000.0) {
        _closed = true;
        if (_plugin) _plugin->OnRoomClosed(*this);
        return false;
    }
    return true;
}

// Without `all`, ticks wait until a batch has gathered; then everything outstanding goes, in
// messages of at most `MAX_TICKS`. A member sent through 10 when 13 is last gets a `firstTick` of
// 11 and the entries at indices 10 to 12. `serverTick` is the last final tick overall, even when
// the message ends earlier.
void ServerRoom::ShipTicks(Member& member, bool all) {
    const int last = _game.LastFinalTick();
    const auto& history = _game.History();
    while (member.sentThroughTick < last && (all || last - member.sentThroughTick >= TICKS_PER_BATCH)) {
        const int count = std::min<int>(wire::MAX_TICKS, last - member.sentThroughTick);
        const auto first = history.begin() + member.sentThroughTick;
        Send(member, wire::FinalTicks{
                         .serverTick = last, .firstTick = member.sentThroughTick + 1, .ticks = {first, first + count}});
        member.sentThroughTick += count;
    }
}

ServerRoom::Member* ServerRoom::Find(int actorNumber) {
    const auto member =
        std::ranges::find(_members, actorNumber, [](const Member& each) { return each.player.actorNumber; });
    return member == _members.end() ? nullptr : &*member;
}

// Spectators are passed over, since they all share one user id.
ServerRoom::Member* ServerRoom::FindUser(const std::string& userId) {
    const auto member = std::ranges::find_if(
        _members, [&](const Member& each) { return !each.spectator && each.player.userId == userId; });
    return member == _members.end() ? nullptr : &*member;
}

// A member who is disconnected is skipped and nothing is queued; on return, `Enter` sends the
// room's state and `JoinGame` the ticks from the first.
void ServerRoom::Send(Member& member, const wire::Message& message, Channel channel) {
    if (member.link) member.link->Send(channel, wire::Encode(message));
}

void ServerRoom::SendToAll(const wire::Message& message, int exceptActor) {
    // Encoded once, and the same bytes go to every connection.
    const Bytes bytes = wire::Encode(message);
    for (const Member& member : _members) {
        if (member.link && member.player.actorNumber != exceptActor) member.link->Send(Channel::Reliable, bytes);
    }
}

}  // namespace tandor::relay
