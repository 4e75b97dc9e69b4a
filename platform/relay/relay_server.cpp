/*
 * Accepts links, decodes what arrives on them and routes each message to the region list, the
 * sign-in, the entering of rooms or the room that the peer is in. `Step` drives it all: `Serve`
 * runs first for the name server with a null region, then for each region, whose rooms are updated
 * right afterwards. A message has to pass the peer's rate budget and then `Handle`, and a false
 * from either counts as a strike. `Peer::room` and `Peer::actor` tie a peer to its room; `Enter`
 * sets them and `LeaveRoom` clears the room. Nothing here takes a lock, so `Step` must not run on
 * two threads at once.
 */
#include "platform/relay/relay_server.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/base/log.h"
#include "platform/relay/enet_network.h"
#include "platform/relay/server_room.h"

namespace tandor::relay {
namespace {

/// What a peer may send before its messages are dropped, and how much refusal it may earn before it is sent away.
constexpr double MESSAGES_PER_SECOND = 240;
// Two seconds' worth: an empty budget refills at 240 a second to 480 in 2 seconds. The byte budget
// below takes 4, at 32768 a second up to 131072.
constexpr double MESSAGE_BURST = 480;
constexpr double BYTES_PER_SECOND = 32 * 1024;
constexpr double BYTE_BURST = 128 * 1024;
constexpr double STRIKES_FORGIVEN_PER_SECOND = 10;
constexpr double STRIKES_TO_DISCONNECT = 100;

/// Plug-in names are the server's own, so one that it does not know refuses the room.
constexpr int PLUGIN_UNKNOWN = 32751;
constexpr int NOT_ALLOWED_NOW = 32762;

}  // namespace

// One link and what the server knows about its user. An empty `room` means that the peer is in
// none, and `actor` has a meaning only while `room` is set.
struct RelayServer::Peer {
    std::unique_ptr<Connection> link;
    bool authenticated = false;
    /// Watches rooms' games and takes part in none.
    bool spectator = false;
    std::string userId, nickname;
    std::string room;
    int actor = 0;

    double messageTokens = MESSAGE_BURST;
    double byteTokens = BYTE_BURST;
    double strikes = 0;
    double lastRefill = 0;

    /// Lets a message through if the peer is within its rates.
    bool Admit(std::size_t bytes, double now) {
        // The messages of one pass share the same `now`, so the first of them brings the refill
        // and the rest see 0 seconds. The lower bound of 0 keeps a clock that steps back from
        // taking tokens away.
        const double seconds = std::max(0.0, now - std::exchange(lastRefill, now));
        messageTokens = std::min(MESSAGE_BURST, messageTokens + seconds * MESSAGES_PER_SECOND);
        byteTokens = std::min(BYTE_BURST, byteTokens + seconds * BYTES_PER_SECOND);
        strikes = std::max(0.0, strikes - seconds * STRIKES_FORGIVEN_PER_SECOND);
        // A refused message costs no tokens. One larger than `BYTE_BURST` never fits, however long
        // the peer waits.
        if (messageTokens < 1 || byteTokens < static_cast<double>(bytes)) return false;
        messageTokens -= 1;
        byteTokens -= static_cast<double>(bytes);
        return true;
    }

    void Send(const wire::Message& message) { link->Send(Channel::Reliable, wire::Encode(message)); }
};

// Members are destroyed in reverse order, so `rooms` goes before `peers`, whose links the rooms
// were given on entering.
struct RelayServer::Region {
    std::string code;
    std::unique_ptr<Listener> listener;
    std::vector<std::unique_ptr<Peer>> peers;
    std::map<std::string, std::unique_ptr<ServerRoom>, std::less<>> rooms;
    int nextRoom = 1;
    int nextAnonymous = 1;
};

// Listening starts here and not in `Start`, so the addresses can be asked for as soon as the
// server is constructed. `options` has been moved from, so the body reads `_options`.
RelayServer::RelayServer(RelayServerOptions options) : _options(std::move(options)) {
    if (!_options.network) {
        _ownNetwork = MakeEnetNetwork();
        _options.network = _ownNetwork.get();
    }
    _nameServer = _options.network->Listen(_options.host, _options.nameServerPort);
    for (const RegionOptions& each : _options.regions) {
        auto region = std::make_unique<Region>();
        region->code = each.code;
        region->listener = _options.network->Listen(_options.host, each.port);
        _regions.push_back(std::move(region));
    }
}

// The thread is joined first, because its passes use the same rooms that are cleared here.
RelayServer::~RelayServer() {
    Stop();
    for (auto& region : _regions) region->rooms.clear();
}

void RelayServer::Start() {
    // A second call while running does nothing; assigning to a `std::thread` that is still
    // joinable would end the program.
    if (_running.exchange(true)) return;
    _thread = std::thread([this] {
        while (_running) {
            Step();
            _options.clock->Sleep(0.001);
        }
    });
}

void RelayServer::Stop() {
    // The flag has to fall before the join, as the loop ends on nothing else. Calling this without
    // a started thread, or twice, is harmless.
    _running = false;
    if (_thread.joinable()) _thread.join();
}

Address RelayServer::NameServerAddress() const {
    // The port comes from the listener, since the configured one may be 0 for a free port.
    return {.host = _options.host, .port = _nameServer->Port()};
}

Address RelayServer::RegionAddress(const std::string& code) const {
    for (const auto& region : _regions) {
        if (region->code == code) return {.host = _options.host, .port = region->listener->Port()};
    }
    return {};
}

void RelayServer::Step() {
    const double now = _options.clock->Seconds();
    Serve(*_nameServer, _nameServerPeers, nullptr, now);
    for (auto& region : _regions) {
        Serve(*region->listener, region->peers, region.get(), now);
        // Rooms are updated after their peers' messages, with the same `now`; one whose `Update`
        // returns false is destroyed.
        std::erase_if(region->rooms, [now](auto& room) { return !room.second->Update(now); });
    }
}

void RelayServer::Serve(Listener& listener, std::vector<std::unique_ptr<Peer>>& peers, Region* region, double now) {
    listener.Pump();
    while (auto link = listener.Accept()) {
        // `lastRefill` starts at the time of acceptance; left at 0, it would count all the clock's
        // time so far as elapsed.
        peers.push_back(std::make_unique<Peer>(Peer{.link = std::move(link), .lastRefill = now}));
    }
    for (auto& peer : peers) {
        peer->link->Pump();
        // The state is checked again before each message, because handling one may close the link,
        // as a refused credential does.
        while (peer->link->State() == LinkState::Open) {
            const std::optional<Bytes> bytes = peer->link->Receive();
            if (!bytes) break;
            bool accepted = peer->Admit(bytes->size(), now);
            if (accepted) {
                try {
                    accepted = Handle(*peer, region, wire::Decode(*bytes), now);
                } catch (const wire::WireError& error) {
                    Log::Debug("A relay peer sent a bad message: {0}", error.what());
                    accepted = false;
                }
            }
            // Strikes fade by 10 a second. From zero, 100 refusals in one pass are borne and the
            // 101st sends the peer away. It leaves the room for good before the link closes, so
            // the check for closed links below finds no room to leave and cannot let it return.
            if (!accepted && ++peer->strikes > STRIKES_TO_DISCONNECT) {
                Log::Warning("The relay sends a peer away that keeps sending what it may not");
                peer->Send(wire::Closing{.cause = DisconnectCause::DisconnectByOperationLimit});
                LeaveRoom(region, *peer, /*mayReturn=*/false, now);
                peer->link->Close();
            }
        }
        if (peer->link->State() == LinkState::Closed) LeaveRoom(region, *peer, /*mayReturn=*/true, now);
    }
    // Erased after the loop, since `Handle` may walk this same list through `Region::peers`.
    std::erase_if(peers, [](const auto& peer) { return peer->link->State() == LinkState::Closed; });
}

// False means that the message was not allowed and earns a strike. The order of the checks is the
// rule: pings are answered for anyone, a null region lists regions, and the rest needs a sign-in,
// then a room.
bool RelayServer::Handle(Peer& peer, Region* region, const wire::Message& message, double now) {
    if (const auto* ping = std::get_if<wire::Ping>(&message)) {
        peer.link->Send(Channel::Unreliable, wire::Encode(wire::Pong{ping->stamp}));
        return true;
    }
    if (!region) {
        if (!std::holds_alternative<wire::GetRegions>(message)) return false;
        wire::Regions list;
        for (const auto& each : _regions)
            list.regions.push_back({.code = each->code, .host = _options.host, .port = each->listener->Port()});
        peer.Send(list);
        return true;
    }
    if (const auto* hello = std::get_if<wire::Authenticate>(&message)) {
        if (peer.authenticated) return false;
        if (_options.checkCredential) {
            // True although the sign-in failed: the peer has been told and its link closed, so no
            // strike is needed.
            if (!SignIn(peer, hello->token)) return true;
        } else {
            peer.userId =
                hello->userId.empty() ? "anonymous-" + std::to_string(region->nextAnonymous++) : hello->userId;
            peer.spectator = peer.userId == SPECTATOR_USER_ID;
        }
        peer.authenticated = true;
        peer.nickname = hello->nickname;
        peer.Send(wire::Welcome{.userId = peer.userId});
        return true;
    }
    if (!peer.authenticated) return false;
    if (const auto* enter = std::get_if<wire::EnterRoom>(&message)) {
        if (!peer.room.empty()) {
            // The peer gets an answer and a strike as well.
            peer.Send(wire::EnterFailed{enter->mode, NOT_ALLOWED_NOW, "Already in a room"});
            return false;
        }
        Enter(*region, peer, *enter, now);
        return true;
    }
    if (peer.room.empty()) return false;
    if (const auto* leave = std::get_if<wire::LeaveRoom>(&message)) {
        LeaveRoom(region, peer, leave->becomeInactive, now);
        peer.Send(wire::Left{});
        return true;
    }
    // `at` throws for an unknown name, so a room must outlive the `room` entry of each peer in it.
    return region->rooms.at(peer.room)->Handle(peer.actor, message, now);
}

bool RelayServer::SignIn(Peer& peer, const std::string& credential) {
    if (credential.empty()) {
        peer.userId = SPECTATOR_USER_ID;
        peer.spectator = true;
        return true;
    }
    std::optional<std::string> player;
    try {
        player = _options.checkCredential(credential);
    } catch (const std::exception& error) {
        Log::Error("The relay could not check a credential: {0}", error.what());
    }
    // A checker that threw leaves `player` empty, so a failed check refuses the peer just as a bad
    // credential does.
    if (!player || player->empty()) {
        Log::Info("The relay refuses a credential");
        peer.Send(wire::Closing{.cause = DisconnectCause::CustomAuthenticationFailed});
        peer.link->Close();
        return false;
    }
    peer.userId = std::move(*player);
    return true;
}

void RelayServer::LeaveRoom(Region* region, Peer& peer, bool mayReturn, double now) {
    // Does nothing on the name server or for a peer in no room, so it may be called again after
    // the peer has left.
    if (!region || peer.room.empty()) return;
    region->rooms.at(peer.room)->Drop(peer.actor, mayReturn, now);
    peer.room.clear();
}

// Finds or makes the room first, then checks admission, and ties the peer to it last, so a refusal
// leaves the peer in no room.
void RelayServer::Enter(Region& region, Peer& peer, const wire::EnterRoom& request, double now) {
    const auto refuse = [&](int code, std::string text) {
        peer.Send(wire::EnterFailed{.mode = request.mode, .code = code, .message = std::move(text)});
    };
    ServerRoom* room = nullptr;
    if (request.mode == EnterMode::JoinRandom) {
        // Rooms are tried in the order of their names and the first that fits wins. An empty
        // `expected` matches any room, and a `CanEnter` of 0 means admitted.
        for (auto& [name, each] : region.rooms) {
            const RoomState& state = each->State();
            const bool matches = std::ranges::all_of(request.expected, [&](const auto& wanted) {
                const auto found = state.properties.find(wanted.first);
                return found != state.properties.end() && found->second == wanted.second;
            });
            if (state.isVisible && matches && each->CanEnter(peer.userId, false, peer.spectator) == 0) {
                room = each.get();
                break;
            }
        }
        if (!room) return refuse(error_code::NO_RANDOM_MATCH_FOUND, "No match found");
    } else {
        const auto found = region.rooms.find(request.name);
        const bool exists = found != region.rooms.end();
        if (request.mode == EnterMode::Create && exists)
            return refuse(error_code::GAME_ID_ALREADY_EXISTS, "A game with the specified id already exists");
        if (request.mode == EnterMode::Join && !exists)
            return refuse(error_code::GAME_DOES_NOT_EXIST, "Game does not exist");
        // A mode other than `Create` and `Join` gets here with or without a room; a null `room`
        // means that one is made below.
        if (exists) room = found->second.get();
    }

    bool created = false;
    // A spectator watches the rooms that players made, and makes none of its own.
    if (!room && peer.spectator) return refuse(error_code::GAME_DOES_NOT_EXIST, "Game does not exist");
    if (!room) {
        std::unique_ptr<RoomPlugin> plugin;
        if (!request.options.plugin.empty()) {
            // A room that asks for no plug-in is made with a null one, but a named one that cannot
            // be had refuses the request, also when the server has no factory.
            plugin = _options.plugins ? _options.plugins(request.options.plugin) : nullptr;
            if (!plugin) return refuse(PLUGIN_UNKNOWN, "The server has no plug-in of that name");
        }
        std::string name =
            request.name.empty() ? region.code + "-room-" + std::to_string(region.nextRoom++) : request.name;
        auto made = std::make_unique<ServerRoom>(name, request.options, std::move(plugin), now);
        room = made.get();
        region.rooms.emplace(std::move(name), std::move(made));
        created = true;
    } else if (const int code = room->CanEnter(peer.userId, request.rejoin, peer.spectator, UsersAreProven())) {
        return refuse(code, code == error_code::USER_INACTIVE ? "User is inactive in the room" : "The room refused");
    } else if (const int actor = peer.spectator ? 0 : room->LiveActorOf(peer.userId)) {
        // The player is back on a new link while the old one still counts as live, as a link that somebody else keeps
        // alive would: the new one takes its place, and the old one is sent away.
        for (auto& other : region.peers) {
            // Spectators get actor 0 in the condition above and skip this loop, so they do not
            // push out one another under their shared user id.
            if (other.get() == &peer || other->room != room->RoomName() || other->actor != actor) continue;
            Log::Info("The relay hands a player's place in a room to its new link");
            // Cleared before the link closes; otherwise `Serve` would see the closed link and drop
            // the actor whose place the new link is taking.
            other->room.clear();
            other->actor = 0;
            other->Send(wire::Closing{.cause = DisconnectCause::DisconnectByServerLogic});
            other->link->Close();
        }
    }
    peer.room = room->RoomName();
    peer.actor = room->Enter(*peer.link, peer.userId, peer.nickname, created, peer.spectator);
}

}  // namespace tandor::relay
