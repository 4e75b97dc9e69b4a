#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/relay/disconnect_cause.h"
#include "platform/relay/room.h"
#include "platform/relay/transport.h"
#include "platform/relay/wire.h"

namespace tandor::relay {

enum class ClientState {
    PeerCreated,
    ConnectingToNameServer,
    ConnectedToNameServer,
    ConnectingToMaster,
    ConnectedToMaster,
    Joining,
    Joined,
    Leaving,
    Disconnecting,
    Disconnected,
};

std::string_view NameOf(ClientState state);

struct ClientSettings {
    Address nameServer;
    std::string appId;
    std::string appVersion;
    /// Empty asks the name server for the region list, and goes no further.
    std::string fixedRegion;
    /// For the room options that the game builds from these settings.
    int playerTtlSeconds = 0;
    int emptyRoomTtlSeconds = 0;
};

struct EnterRoomParams {
    std::string roomName;
    RoomOptions options;
};

class ConnectionCallbacks {
public:
    virtual ~ConnectionCallbacks() = default;
    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnRegionListReceived(const std::vector<Region>& /*regions*/) {}
    virtual void OnCustomAuthenticationResponse() {}
    virtual void OnCustomAuthenticationFailed(const std::string& /*message*/) {}
};

class MatchmakingCallbacks {
public:
    virtual ~MatchmakingCallbacks() = default;
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
};

class InRoomCallbacks {
public:
    virtual ~InRoomCallbacks() = default;
    virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
    /// `player.isInactive` tells whether it may still come back.
    virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
    virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
    virtual void OnMasterClientSwitched(const Player& /*master*/) {}
};

class EventCallbacks {
public:
    virtual ~EventCallbacks() = default;
    /// Sender 0 is the server itself.
    virtual void OnEvent(std::uint8_t /*code*/, int /*senderActorNumber*/) {}
};

/// What the room's game sends to this client; the relay's tick source listens.
class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void OnGameMessage(const wire::Message& message) = 0;
};

/// A client of the relay service: it finds the region's master server through the name server, enters rooms, and
/// reports what happens to its callback targets.
///
/// Everything happens in `Service`, on the caller's thread; operations may be called from inside callbacks, and
/// targets may be added or removed at any time. Operations return false, and send nothing, in a state that does not
/// allow them.
class RelayClient {
public:
    explicit RelayClient(Network& network);
    ~RelayClient();

    RelayClient(const RelayClient&) = delete;
    RelayClient& operator=(const RelayClient&) = delete;

    ClientState State() const { return _state; }
    bool IsConnectedAndReady() const;
    bool InRoom() const { return _state == ClientState::Joined; }

    /// Old and new state, on every change.
    std::function<void(ClientState, ClientState)> StateChanged;

    /// What this client asks to be called; a server that checks credentials replaces it with the one it took.
    std::string UserId;
    std::string NickName;
    /// The backend session that vouches for the user. Without it a server that checks credentials admits this client
    /// as a spectator only. Never logged.
    std::string AuthToken;

    /// Starts at the name server. False while a connection exists.
    bool ConnectUsingSettings(const ClientSettings& settings);

    /// Back to the master server of the last connection.
    bool ReconnectToMaster();

    /// Back to the master server of the last connection, and into the last room as the same player.
    bool ReconnectAndRejoin();

    /// The disconnected callback follows in the next `Service`.
    void Disconnect(DisconnectCause cause = DisconnectCause::DisconnectByClientLogic);

    bool OpJoinOrCreateRoom(const EnterRoomParams& params);
    bool OpCreateRoom(const EnterRoomParams& params);
    bool OpJoinRoom(const EnterRoomParams& params);
    bool OpJoinRandomRoom(const Properties& expected = {});
    /// From the master server into the last room as the same player, as after a rejoin that the room refused.
    bool OpRejoinRoom();
    bool OpLeaveRoom(bool becomeInactive = false);

    /// The properties change here only when the server echoes them.
    bool OpSetRoomProperties(const Properties& changed);
    bool OpSetRoomVisible(bool isVisible);

    /// Sends and dispatches everything; call once a frame.
    void Service();

    const RoomState* CurrentRoom() const { return InRoom() ? &_room : nullptr; }
    const Player* LocalPlayer() const;
    int LocalActorNumber() const { return _localActor; }
    const std::string& CloudRegion() const { return _region; }
    const std::vector<Region>& RegionList() const { return _regions; }
    const ClientSettings& Settings() const { return _settings; }
    double RoundTripTime() const;

    void AddCallbackTarget(ConnectionCallbacks& target) { Add(_connectionTargets, &target); }
    void AddCallbackTarget(MatchmakingCallbacks& target) { Add(_matchmakingTargets, &target); }
    void AddCallbackTarget(InRoomCallbacks& target) { Add(_inRoomTargets, &target); }
    void AddCallbackTarget(EventCallbacks& target) { Add(_eventTargets, &target); }
    void RemoveCallbackTarget(ConnectionCallbacks& target) { std::erase(_connectionTargets, &target); }
    void RemoveCallbackTarget(MatchmakingCallbacks& target) { std::erase(_matchmakingTargets, &target); }
    void RemoveCallbackTarget(InRoomCallbacks& target) { std::erase(_inRoomTargets, &target); }
    void RemoveCallbackTarget(EventCallbacks& target) { std::erase(_eventTargets, &target); }

    /// Registers an object for every family of callbacks that it implements.
    template <class Target>
    void AddCallbackTargets(Target& target);
    template <class Target>
    void RemoveCallbackTargets(Target& target);

    /// For the room's game, while joined.
    void SetGameListener(GameListener* listener) { _gameListener = listener; }
    bool GameListenerIs(const GameListener* listener) const { return _gameListener == listener; }
    bool SendToGame(const wire::Message& message, Channel channel = Channel::Reliable);

private:
    template <class T>
    static void Add(std::vector<T*>& targets, T* target) {
        if (std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
    }

    /// Calls every target, skipping those removed by an earlier one.
    template <class T, class Call>
    void Notify(const std::vector<T*>& targets, Call call);

    void SetState(ClientState state);
    void Open(const Address& address, ClientState connecting);
    bool Enter(EnterMode mode, const std::string& name, const RoomOptions& options, const Properties& expected,
               bool rejoin);
    void Send(const wire::Message& message, Channel channel = Channel::Reliable);
    void Lose(DisconnectCause cause);
    void Handle(const wire::Message& message);
    void HandleInRoom(const wire::Message& message);
    void OnLinkOpened();
    void OnRegions(const wire::Regions& list);

    Network& _network;
    ClientState _state = ClientState::PeerCreated;
    ClientSettings _settings;
    std::unique_ptr<Connection> _link;
    std::optional<DisconnectCause> _pendingCause;
    std::optional<DisconnectCause> _serverCause;
    bool _announcedConnected = false;
    bool _linkGreeted = false;
    /// Tells a link that a callback replaced from the one that is being read.
    int _linkGeneration = 0;
    std::vector<Region> _regions;
    std::string _region;
    Address _master;
    RoomState _room;
    std::string _lastRoom;
    std::optional<wire::EnterRoom> _enterAfterConnect;
    EnterMode _entering = EnterMode::Join;
    int _localActor = 0;

    std::vector<ConnectionCallbacks*> _connectionTargets;
    std::vector<MatchmakingCallbacks*> _matchmakingTargets;
    std::vector<InRoomCallbacks*> _inRoomTargets;
    std::vector<EventCallbacks*> _eventTargets;
    GameListener* _gameListener = nullptr;
};

template <class Target>
void RelayClient::AddCallbackTargets(Target& target) {
    if constexpr (std::derived_from<Target, ConnectionCallbacks>)
        AddCallbackTarget(static_cast<ConnectionCallbacks&>(target));
    if constexpr (std::derived_from<Target, MatchmakingCallbacks>)
        AddCallbackTarget(static_cast<MatchmakingCallbacks&>(target));
    if constexpr (std::derived_from<Target, InRoomCallbacks>) AddCallbackTarget(static_cast<InRoomCallbacks&>(target));
    if constexpr (std::derived_from<Target, EventCallbacks>) AddCallbackTarget(static_cast<EventCallbacks&>(target));
}

template <class Target>
void RelayClient::RemoveCallbackTargets(Target& target) {
    if constexpr (std::derived_from<Target, ConnectionCallbacks>)
        RemoveCallbackTarget(static_cast<ConnectionCallbacks&>(target));
    if constexpr (std::derived_from<Target, MatchmakingCallbacks>)
        RemoveCallbackTarget(static_cast<MatchmakingCallbacks&>(target));
    if constexpr (std::derived_from<Target, InRoomCallbacks>)
        RemoveCallbackTarget(static_cast<InRoomCallbacks&>(target));
    if constexpr (std::derived_from<Target, EventCallbacks>) RemoveCallbackTarget(static_cast<EventCallbacks&>(target));
}

}  // namespace tandor::relay
