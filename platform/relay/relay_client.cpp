/*
 * Takes a client from the name server to a master server and on into a room, over one link at a
 * time. The operations test the state, send a request and set the state that awaits its answer.
 * Service has to be called again and again: it pumps the link, decodes what came and passes it to
 * Handle, which moves the state on and tells the targets. Callbacks may call back into the client,
 * so _linkGeneration and _pendingCause show Service when its link has been replaced or given up. A
 * lost link ends in Lose, which announces it.
 */
#include "platform/relay/relay_client.h"

#include <array>
#include <utility>

#include "platform/base/log.h"

namespace tandor::relay {
namespace {

DisconnectCause CauseOf(CloseReason reason) {
    switch (reason) {
        case CloseReason::InvalidAddress: return DisconnectCause::ServerAddressInvalid;
        case CloseReason::Refused: return DisconnectCause::ExceptionOnConnect;
        case CloseReason::Timeout: return DisconnectCause::ClientTimeout;
        case CloseReason::ClosedByPeer: return DisconnectCause::DisconnectByServerReasonUnknown;
        case CloseReason::ClosedHere: return DisconnectCause::DisconnectByClientLogic;
        // A link that closed without a reason gets the general cause below.
        case CloseReason::None: break;
    }
    return DisconnectCause::Exception;
}

}  // namespace

std::string_view NameOf(ClientState state) {
    static constexpr std::array<std::string_view, 10> NAMES = {
        "PeerCreated",
        "ConnectingToNameServer",
        "ConnectedToNameServer",
        "ConnectingToMaster",
        "ConnectedToMaster",
        "Joining",
        "Joined",
        "Leaving",
        "Disconnecting",
        "Disconnected",
    };
    // The state's number is the index, so the names must keep the order of the states, and a new
    // state needs its name at the same place.
    return NAMES[static_cast<std::size_t>(state)];
}

RelayClient::RelayClient(Network& network) : _network(network) {}

RelayClient::~RelayClient() {
    // Does not go through Lose, so no target hears of a client that is destroyed.
    if (_link) _link->Close();
}

bool RelayClient::IsConnectedAndReady() const {
    return _state == ClientState::ConnectedToMaster || _state == ClientState::Joined;
}

const Player* RelayClient::LocalPlayer() const {
    // The pointer leads into _room, so it must not be kept across a change to the players or the
    // end of the room.
    return InRoom() ? _room.Find(_localActor) : nullptr;
}

double RelayClient::RoundTripTime() const {
    return _link ? _link->RoundTripSeconds() : 0.0;
}

template <class T, class Call>
void RelayClient::Notify(const std::vector<T*>& targets, Call call) {
    // A target may add or remove targets while it is called. The walk over a copy survives that,
    // and the search in the live list skips one that has been removed since. One that was added
    // waits for the next notice.
    const std::vector<T*> snapshot = targets;
    for (T* target : snapshot) {
        if (std::ranges::find(targets, target) != targets.end()) call(*target);
    }
}

void RelayClient::SetState(ClientState state) {
    // The new state is in place before StateChanged runs, so a handler that reads the client sees
    // it. Setting the same state again is silent.
    const ClientState old = std::exchange(_state, state);
    if (old != state && StateChanged) StateChanged(old, state);
}

void RelayClient::Open(const Address& address, ClientState connecting) {
    if (_link) _link->Close();
    _link = _network.Connect(address);
    // Tells a Service call further up the stack that the link it was reading is gone.
    ++_linkGeneration;
    _linkGreeted = false;
    // What the last server said must not explain the end of this link.
    _serverCause.reset();
    // Comes last, as a StateChanged handler may use the client and must find the new link ready.
    SetState(connecting);
}

bool RelayClient::ConnectUsingSettings(const ClientSettings& settings) {
    // Refused unless the client is new or fully disconnected. While Disconnecting, the next
    // Service must finish the old connection first.
    if (_state != ClientState::PeerCreated && _state != ClientState::Disconnected) return false;
    if (settings.nameServer.host.empty() || settings.nameServer.port <= 0) return false;
    _settings = settings;
    _regions.clear();
    _region.clear();
    _enterAfterConnect.reset();
    // One connection uses two links, to the name server and then to the master server, but
    // OnConnected is to be called once for both.
    _announcedConnected = false;
    Open(settings.nameServer, ClientState::ConnectingToNameServer);
    return true;
}

bool RelayClient::ReconnectToMaster() {
    // A port of zero counts as no master server known, so there is nothing to return to.
    if (_state != ClientState::Disconnected || _master.port == 0) return false;
    _enterAfterConnect.reset();
    _announcedConnected = false;
    Open(_master, ClientState::ConnectingToMaster);
    return true;
}

bool RelayClient::ReconnectAndRejoin() {
    if (_lastRoom.empty() || !ReconnectToMaster()) return false;
    // Must follow ReconnectToMaster, which clears it. Handle sends it when the master server's
    // Welcome arrives.
    _enterAfterConnect = wire::EnterRoom{.mode = EnterMode::Join, .name = _lastRoom, .rejoin = true};
    return true;
}

void RelayClient::Disconnect(DisconnectCause cause) {
    // A second call is ignored, so the first cause is the one that gets reported.
    if (!_link || _state == ClientState::Disconnecting) return;
    _link->Close();
    // OnDisconnected is not called from here. The next Service finds the cause and calls Lose, and
    // until then the closed link is kept.
    _pendingCause = cause;
    SetState(ClientState::Disconnecting);
}

bool RelayClient::Enter(EnterMode mode, const std::string& name, const RoomOptions& options, const Properties& expected,
                        bool rejoin) {
    if (_state != ClientState::ConnectedToMaster) return false;
    // Kept for a refusal: Handle picks the failure callback by it.
    _entering = mode;
    Send(wire::EnterRoom{.mode = mode, .name = name, .options = options, .expected = expected, .rejoin = rejoin});
    SetState(ClientState::Joining);
    return true;
}

bool RelayClient::OpJoinOrCreateRoom(const EnterRoomParams& params) {
    return Enter(EnterMode::JoinOrCreate, params.roomName, params.options, {}, false);
}

bool RelayClient::OpCreateRoom(const EnterRoomParams& params) {
    return Enter(EnterMode::Create, params.roomName, params.options, {}, false);
}

bool RelayClient::OpJoinRoom(const EnterRoomParams& params) {
    // An empty name is turned down here, whereas the two operations that may create a room send it
    // on.
    return !params.roomName.empty() && Enter(EnterMode::Join, params.roomName, params.options, {}, false);
}

bool RelayClient::OpJoinRandomRoom(const Properties& expected) {
    return Enter(EnterMode::JoinRandom, "", {}, expected, false);
}

bool RelayClient::OpRejoinRoom() {
    // Each entry into a room sets _lastRoom and leaving does not clear it, so this works after
    // OpLeaveRoom too.
    return !_lastRoom.empty() && Enter(EnterMode::Join, _lastRoom, {}, {}, true);
}

bool RelayClient::OpLeaveRoom(bool becomeInactive) {
    if (_state != ClientState::Joined) return false;
    Send(wire::LeaveRoom{.becomeInactive = becomeInactive});
    // Handle passes room messages on only while Joined, so those that still arrive before the
    // answer are dropped.
    SetState(ClientState::Leaving);
    return true;
}

bool RelayClient::OpSetRoomProperties(const Properties& changed) {
    if (_state != ClientState::Joined || changed.size() > wire::MAX_PROPERTIES) return false;
    // _room is not touched here. HandleInRoom changes it when RoomChanged arrives.
    Send(wire::SetRoom{.changed = changed});
    return true;
}

bool RelayClient::OpSetRoomVisible(bool isVisible) {
    if (_state != ClientState::Joined) return false;
    Send(wire::SetRoom{.isVisible = isVisible});
    return true;
}

bool RelayClient::SendToGame(const wire::Message& message, Channel channel) {
    if (_state != ClientState::Joined) return false;
    Send(message, channel);
    return true;
}

void RelayClient::Send(const wire::Message& message, Channel channel) {
    if (_link) _link->Send(channel, wire::Encode(message));
}

void RelayClient::Lose(DisconnectCause cause) {
    if (_link) _link->Close();
    _link.reset();
    // Lets Service stop at once when Lose was called from within a message, as OnRegions does.
    ++_linkGeneration;
    _room = {};
    _localActor = 0;
    // The link and the room are cleared before anyone is told, so that a target may start a new
    // connection from OnDisconnected.
    SetState(ClientState::Disconnected);
    Notify(_connectionTargets, [cause](ConnectionCallbacks& target) { target.OnDisconnected(cause); });
}

void RelayClient::Service() {
    if (_pendingCause) {
        // Taken out before Lose, whose callbacks may open a link and disconnect it again. That new
        // cause must stay for the next call.
        const DisconnectCause cause = *std::exchange(_pendingCause, std::nullopt);
        Lose(cause);
        return;
    }
    if (!_link) return;
    const int generation = _linkGeneration;
    const auto isCurrent = [&] { return _linkGeneration == generation && !_pendingCause; };
    _link->Pump();
    // Open clears the flag for each link, so the first request goes out once for each, before any
    // answer is read.
    if (!_linkGreeted && _link->State() == LinkState::Open) {
        _linkGreeted = true;
        OnLinkOpened();
    }

    // A callback may disconnect, or open another link: what is left of this one is then dropped.
    while (isCurrent() && _link->State() == LinkState::Open) {
        const std::optional<Bytes> bytes = _link->Receive();
        if (!bytes) break;
        try {
            Handle(wire::Decode(*bytes));
        } catch (const wire::WireError& error) {
            Log::Warning("The relay sent what this client cannot read: {0}", error.what());
        }
    }
    if (!isCurrent() || _link->State() != LinkState::Closed) return;
    // The server's last word, which may have come with the close, tells why it ended the connection.
    while (isCurrent() && !_serverCause) {
        const std::optional<Bytes> bytes = _link->Receive();
        if (!bytes) break;
        try {
            const wire::Message message = wire::Decode(*bytes);
            // Other messages are dropped here, since they would move the state on over a link that
            // is already closed.
            if (std::holds_alternative<wire::Closing>(message)) Handle(message);
        } catch (const wire::WireError&) {
        }
    }
    // The server's word goes before the transport's: a Closing with MaxConnectionsReached is
    // reported as that, and not as the DisconnectByServerReasonUnknown that ClosedByPeer would
    // give.
    if (isCurrent()) Lose(_serverCause.value_or(CauseOf(_link->Reason())));
}

void RelayClient::OnLinkOpened() {
    if (!std::exchange(_announcedConnected, true))
        Notify(_connectionTargets, [](ConnectionCallbacks& target) { target.OnConnected(); });
    // If OnConnected led to a disconnect, the state is now Disconnecting, neither branch fits and
    // nothing is sent.
    if (_state == ClientState::ConnectingToNameServer) {
        SetState(ClientState::ConnectedToNameServer);
        Send(wire::GetRegions{.appId = _settings.appId, .appVersion = _settings.appVersion});
    } else if (_state == ClientState::ConnectingToMaster) {
        Send(wire::Authenticate{.appId = _settings.appId,
                                .appVersion = _settings.appVersion,
                                .userId = UserId,
                                .nickname = NickName,
                                .token = AuthToken});
    }
}

void RelayClient::OnRegions(const wire::Regions& list) {
    _regions = list.regions;
    // Without a fixed region the client stays on the name server, and the targets get the list.
    if (_settings.fixedRegion.empty()) {
        Notify(_connectionTargets, [this](ConnectionCallbacks& target) { target.OnRegionListReceived(_regions); });
        return;
    }
    const auto region = std::ranges::find(_regions, _settings.fixedRegion, &Region::code);
    // A fixed region that the list lacks ends the connection. No other region is tried in its
    // place.
    if (region == _regions.end()) return Lose(DisconnectCause::InvalidRegion);
    _region = region->code;
    _master = {.host = region->host, .port = region->port};
    // Closes the link to the name server. Service then sees a new generation and reads nothing
    // more in this call.
    Open(_master, ClientState::ConnectingToMaster);
}

void RelayClient::Handle(const wire::Message& message) {
    if (const auto* closing = std::get_if<wire::Closing>(&message)) {
        // Only noted here. Service reports it once the link has closed.
        _serverCause = closing->cause;
        if (closing->cause == DisconnectCause::CustomAuthenticationFailed) {
            Notify(_connectionTargets, [](ConnectionCallbacks& target) {
                target.OnCustomAuthenticationFailed("The relay refused the sign-in");
            });
        }
    } else if (const auto* list = std::get_if<wire::Regions>(&message)) {
        if (_state == ClientState::ConnectedToNameServer) OnRegions(*list);
    } else if (const auto* welcome = std::get_if<wire::Welcome>(&message)) {
        if (_state != ClientState::ConnectingToMaster) return;
        // The relay's id replaces the client's, so the next Authenticate sends the same one.
        if (!welcome->userId.empty()) UserId = welcome->userId;
        SetState(ClientState::ConnectedToMaster);
        if (!AuthToken.empty())
            Notify(_connectionTargets, [](ConnectionCallbacks& target) { target.OnCustomAuthenticationResponse(); });
        // The callback just made may have disconnected, in which case the rest no longer applies.
        if (_state != ClientState::ConnectedToMaster) return;
        // A rejoin goes straight back into its room, so that nobody takes the master server as a fresh start.
        if (auto enter = std::exchange(_enterAfterConnect, std::nullopt))
            return void(Enter(enter->mode, enter->name, enter->options, enter->expected, enter->rejoin));
        Notify(_connectionTargets, [](ConnectionCallbacks& target) { target.OnConnectedToMaster(); });
    } else if (const auto* entered = std::get_if<wire::Entered>(&message)) {
        if (_state != ClientState::Joining) return;
        // The room and the local actor are filled in before the state changes, so that whoever
        // hears of Joined can already read them.
        _room = entered->room;
        _localActor = entered->localActorNumber;
        _lastRoom = _room.name;
        SetState(ClientState::Joined);
        if (entered->created) Notify(_matchmakingTargets, [](MatchmakingCallbacks& target) { target.OnCreatedRoom(); });
        Notify(_matchmakingTargets, [](MatchmakingCallbacks& target) { target.OnJoinedRoom(); });
    } else if (const auto* failed = std::get_if<wire::EnterFailed>(&message)) {
        if (_state != ClientState::Joining) return;
        // Set before the targets are told, so that a failure callback may try another room at
        // once.
        SetState(ClientState::ConnectedToMaster);
        // A copy, since a target that tries again overwrites _entering while the others have yet
        // to be told.
        const EnterMode mode = _entering;
        Notify(_matchmakingTargets, [&](MatchmakingCallbacks& target) {
            if (mode == EnterMode::Create) target.OnCreateRoomFailed(failed->code, failed->message);
            if (mode == EnterMode::JoinRandom) target.OnJoinRandomFailed(failed->code, failed->message);
            // A failed JoinOrCreate is reported as a failed join, never as a failed creation.
            if (mode == EnterMode::Join || mode == EnterMode::JoinOrCreate)
                target.OnJoinRoomFailed(failed->code, failed->message);
        });
    } else if (std::holds_alternative<wire::Left>(message)) {
        if (_state != ClientState::Leaving) return;
        _room = {};
        _localActor = 0;
        SetState(ClientState::ConnectedToMaster);
        Notify(_matchmakingTargets, [](MatchmakingCallbacks& target) { target.OnLeftRoom(); });
    } else if (_state == ClientState::Joined) {
        HandleInRoom(message);
    }
}

void RelayClient::HandleInRoom(const wire::Message& message) {
    if (const auto* joined = std::get_if<wire::PlayerJoined>(&message)) {
        // A known number is overwritten in place, so a player who comes back from being inactive
        // is not listed twice.
        if (Player* known = _room.Find(joined->player.actorNumber)) {
            *known = joined->player;
        } else {
            _room.players.push_back(joined->player);
        }
        const Player player = joined->player;
        Notify(_inRoomTargets, [&](InRoomCallbacks& target) { target.OnPlayerEnteredRoom(player); });
    } else if (const auto* left = std::get_if<wire::PlayerLeft>(&message)) {
        Player* known = _room.Find(left->actorNumber);
        // Somebody who is not listed leaves without a notice.
        if (!known) return;
        known->isInactive = left->isInactive;
        // A copy, because the erase below may remove the entry before the targets are told.
        const Player player = *known;
        // An inactive player stays in the list, marked as such, and is found there on return.
        if (!left->isInactive) std::erase(_room.players, player);
        Notify(_inRoomTargets, [&](InRoomCallbacks& target) { target.OnPlayerLeftRoom(player); });
    } else if (const auto* master = std::get_if<wire::MasterChanged>(&message)) {
        _room.masterActorNumber = master->actorNumber;
        const Player* found = _room.Find(master->actorNumber);
        // If actor 3 is not listed, the targets still get a player, with the number 3 and the rest
        // at its defaults.
        const Player player = found ? *found : Player{.actorNumber = master->actorNumber};
        Notify(_inRoomTargets, [&](InRoomCallbacks& target) { target.OnMasterClientSwitched(player); });
    } else if (const auto* changed = std::get_if<wire::RoomChanged>(&message)) {
        if (changed->isVisible) _room.isVisible = *changed->isVisible;
        // Merged, not replaced: {a: 1, b: 2} changed by {b: 3} becomes {a: 1, b: 3}, and the
        // targets get only {b: 3}. A change of visibility alone gives them an empty set.
        for (const auto& [key, value] : changed->changed) _room.properties[key] = value;
        const Properties properties = changed->changed;
        Notify(_inRoomTargets, [&](InRoomCallbacks& target) { target.OnRoomPropertiesUpdate(properties); });
    } else if (const auto* event = std::get_if<wire::Event>(&message)) {
        // The targets get the code and the sender's number, not the whole event.
        const wire::Event copy = *event;
        Notify(_eventTargets, [&](EventCallbacks& target) { target.OnEvent(copy.code, copy.senderActorNumber); });
    } else if (std::holds_alternative<wire::GameStarted>(message) ||
               std::holds_alternative<wire::FinalTicks>(message)) {
        // These go undivided to a single listener, and are dropped while there is none.
        if (_gameListener) _gameListener->OnGameMessage(message);
    }
}

}  // namespace tandor::relay
