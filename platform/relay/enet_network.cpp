#include "platform/relay/enet_network.h"

#include <deque>
#include <mutex>
#include <stdexcept>

#include <enet/enet.h>
#include <enet/time.h>

namespace tandor::relay {
namespace {

constexpr int CHANNELS = 2;
constexpr std::size_t MAX_PEERS = 256;

/// What a graceful close sends, so that the other end can tell it from a time-out.
constexpr enet_uint32 CLOSED_ON_PURPOSE = 1;

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("The UDP transport cannot start");
    });
}

std::optional<ENetAddress> Resolve(const std::string& host, int port) {
    ENetAddress address{};
    if (port < 0 || port > 65535 || enet_address_set_host_ip(&address, host.c_str()) != 0) return std::nullopt;
    address.port = static_cast<enet_uint16>(port);
    return address;
}

void Configure(ENetPeer* peer) {
    const auto milliseconds = static_cast<enet_uint32>(LINK_TIMEOUT_SECONDS * 1000);
    enet_peer_timeout(peer, 0, milliseconds, milliseconds);
}

void Post(ENetPeer* peer, Channel channel, ByteSpan message) {
    const bool reliable = channel == Channel::Reliable;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (enet_peer_send(peer, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

Bytes TakePacket(ENetPacket* packet) {
    Bytes bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

/// One end as its host's loop sees it.
struct PeerState {
    ENetPeer* peer = nullptr;
    LinkState state = LinkState::Connecting;
    CloseReason reason = CloseReason::None;
    std::deque<Bytes> inbox;
    enet_uint32 openedAt = 0;

    void Opened(ENetHost* host) {
        state = LinkState::Open;
        openedAt = host->serviceTime;
    }

    /// The transport gives up an attempt to connect that nothing answers as it gives up a silent link: both are
    /// time-outs, which a later attempt may overcome. Only the other end's own close turns an attempt away.
    void Closed(enet_uint32 data) {
        reason = data != CLOSED_ON_PURPOSE        ? CloseReason::Timeout
                 : state == LinkState::Connecting ? CloseReason::Refused
                                                  : CloseReason::ClosedByPeer;
        state = LinkState::Closed;
        peer = nullptr;
    }

    /// The transport finds a dead link only when a resend falls due, which backs off to many seconds; a link that has
    /// heard nothing, not even the transport's own pings, for the time-out is given up here instead.
    void CheckSilence(ENetHost* host) {
        const auto limit = static_cast<enet_uint32>(LINK_TIMEOUT_SECONDS * 1000);
        if (state != LinkState::Open || !peer) return;
        // The time of the last acknowledgement, or of the opening while there was none.
        const enet_uint32 heard = ENET_TIME_LESS(peer->lastReceiveTime, openedAt) ? openedAt : peer->lastReceiveTime;
        if (ENET_TIME_DIFFERENCE(host->serviceTime, heard) < limit) return;
        peer->data = nullptr;
        enet_peer_reset(peer);
        Closed(0);
    }

    /// `hostGoesOn` for a host that is serviced after the close, as a server's is: what was sent just before, such as
    /// its reason for closing, is delivered first. A host that goes with the link sends what is queued, then the close.
    void Close(ENetHost* host, bool hostGoesOn) {
        if (state == LinkState::Closed) return;
        if (peer) {
            if (hostGoesOn) {
                enet_peer_disconnect_later(peer, CLOSED_ON_PURPOSE);
            } else {
                enet_host_flush(host);
                enet_peer_disconnect(peer, CLOSED_ON_PURPOSE);
            }
            enet_host_flush(host);
            peer->data = nullptr;
        }
        state = LinkState::Closed;
        reason = CloseReason::ClosedHere;
        peer = nullptr;
        inbox.clear();
    }
};

class EnetEnd final : public Connection {
public:
    /// A server's end has no host of its own: its listener pumps it.
    EnetEnd(std::shared_ptr<PeerState> state, ENetHost* host, bool ownsHost)
        : _state(std::move(state)), _host(host), _ownsHost(ownsHost) {}

    ~EnetEnd() override {
        _state->Close(_host, !_ownsHost);
        if (_ownsHost && _host) enet_host_destroy(_host);
    }

    void Pump() override {
        if (!_ownsHost || !_host) return;
        ENetEvent event;
        while (_state->state != LinkState::Closed && enet_host_service(_host, &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: _state->Opened(_host); break;
                case ENET_EVENT_TYPE_RECEIVE: _state->inbox.push_back(TakePacket(event.packet)); break;
                case ENET_EVENT_TYPE_DISCONNECT: _state->Closed(event.data); break;
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
        _state->CheckSilence(_host);
        enet_host_flush(_host);
    }

    LinkState State() const override { return _state->state; }
    CloseReason Reason() const override { return _state->reason; }

    void Send(Channel channel, ByteSpan message) override {
        if (_state->state == LinkState::Open && _state->peer) Post(_state->peer, channel, message);
    }

    std::optional<Bytes> Receive() override {
        if (_state->inbox.empty()) return std::nullopt;
        Bytes message = std::move(_state->inbox.front());
        _state->inbox.pop_front();
        return message;
    }

    void Close() override { _state->Close(_host, !_ownsHost); }

    double RoundTripSeconds() const override { return _state->peer ? _state->peer->roundTripTime / 1000.0 : 0.0; }

private:
    std::shared_ptr<PeerState> _state;
    ENetHost* _host;
    bool _ownsHost;
};

class EnetListener final : public Listener {
public:
    EnetListener(const std::string& host, int port) {
        const auto address = Resolve(host, port);
        if (!address) throw std::runtime_error("The relay cannot listen on " + host);
        _host = enet_host_create(&*address, MAX_PEERS, CHANNELS, 0, 0);
        if (!_host) throw std::runtime_error("The relay cannot listen on port " + std::to_string(port));
        ENetAddress bound{};
        enet_socket_get_address(_host->socket, &bound);
        _port = bound.port;
    }

    ~EnetListener() override {
        for (const auto& state : _states) state->Close(_host, false);
        enet_host_destroy(_host);
    }

    void Pump() override {
        ENetEvent event;
        while (enet_host_service(_host, &event, 0) > 0) {
            auto* state = static_cast<PeerState*>(event.peer->data);
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    Configure(event.peer);
                    auto fresh = std::make_shared<PeerState>(PeerState{.peer = event.peer});
                    fresh->Opened(_host);
                    event.peer->data = fresh.get();
                    _states.push_back(fresh);
                    _accepted.push_back(std::move(fresh));
                    break;
                }
                case ENET_EVENT_TYPE_RECEIVE:
                    if (state) {
                        state->inbox.push_back(TakePacket(event.packet));
                    } else {
                        enet_packet_destroy(event.packet);
                    }
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    if (state) state->Closed(event.data);
                    event.peer->data = nullptr;
                    break;
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
        for (const auto& state : _states) state->CheckSilence(_host);
        enet_host_flush(_host);
        std::erase_if(_states,
                      [](const auto& state) { return state.use_count() == 1 || state->state == LinkState::Closed; });
    }

    std::unique_ptr<Connection> Accept() override {
        if (_accepted.empty()) return nullptr;
        auto state = std::move(_accepted.front());
        _accepted.pop_front();
        return std::make_unique<EnetEnd>(std::move(state), _host, false);
    }

    int Port() const override { return _port; }

private:
    ENetHost* _host = nullptr;
    int _port = 0;
    std::vector<std::shared_ptr<PeerState>> _states;
    std::deque<std::shared_ptr<PeerState>> _accepted;
};

class EnetNetwork final : public Network {
public:
    EnetNetwork() { InitialiseOnce(); }

    std::unique_ptr<Connection> Connect(const Address& address) override {
        auto state = std::make_shared<PeerState>();
        const auto resolved = Resolve(address.host, address.port);
        ENetHost* host = resolved ? enet_host_create(nullptr, 1, CHANNELS, 0, 0) : nullptr;
        if (host) state->peer = enet_host_connect(host, &*resolved, CHANNELS, 0);
        if (!state->peer) {
            state->state = LinkState::Closed;
            state->reason = resolved ? CloseReason::Refused : CloseReason::InvalidAddress;
        } else {
            Configure(state->peer);
        }
        return std::make_unique<EnetEnd>(std::move(state), host, true);
    }

    std::unique_ptr<Listener> Listen(const std::string& host, int port) override {
        return std::make_unique<EnetListener>(host, port);
    }
};

}  // namespace

std::unique_ptr<Network> MakeEnetNetwork() {
    return std::make_unique<EnetNetwork>();
}

}  // namespace tandor::relay
