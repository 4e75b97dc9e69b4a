#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/relay/room_plugin.h"
#include "platform/relay/transport.h"
#include "platform/relay/wire.h"

namespace tandor::relay {

struct RegionOptions {
    std::string code;
    /// 0 picks a free port.
    int port = 0;
};

struct RelayServerOptions {
    std::string host = "127.0.0.1";
    int nameServerPort = 0;
    std::vector<RegionOptions> regions;
    PluginFactory plugins;
    /// Names the player whose credential a client signs in with, or none for a credential that is refused. With it the
    /// server takes user ids from credentials alone, and a client without one watches as a spectator; without it, as
    /// on a server of tests, it takes them as the clients give them.
    std::function<std::optional<std::string>(const std::string& credential)> checkCredential;
    Clock* clock = &Clock::System();
    /// Where to listen; none for real UDP.
    Network* network = nullptr;
};

/// The relay service: a name server that lists the regions, and in each region, on a port of its own, the rooms.
///
/// It runs on a thread of its own between `Start` and `Stop`, or is stepped by hand.
class RelayServer {
public:
    /// Throws `std::runtime_error` when a port cannot be had.
    explicit RelayServer(RelayServerOptions options);
    ~RelayServer();

    void Start();
    void Stop();

    /// One pass: takes in what has arrived, answers it, and keeps the rooms' clocks. Not while started.
    void Step();

    Address NameServerAddress() const;
    /// The address of a region, or an empty one for a code that the server does not serve.
    Address RegionAddress(const std::string& code) const;

private:
    struct Peer;
    struct Region;

    void Serve(Listener& listener, std::vector<std::unique_ptr<Peer>>& peers, Region* region, double now);
    bool Handle(Peer& peer, Region* region, const wire::Message& message, double now);
    void Enter(Region& region, Peer& peer, const wire::EnterRoom& request, double now);
    /// Takes the user id from a checked credential, or makes a peer without one a spectator. False, with the peer sent
    /// away, for a credential that is refused.
    bool SignIn(Peer& peer, const std::string& credential);
    static void LeaveRoom(Region* region, Peer& peer, bool mayReturn, double now);
    /// Whether a user id is the one that a checked credential named, and not just what a client gave.
    bool UsersAreProven() const { return static_cast<bool>(_options.checkCredential); }

    RelayServerOptions _options;
    std::unique_ptr<Network> _ownNetwork;
    std::unique_ptr<Listener> _nameServer;
    std::vector<std::unique_ptr<Peer>> _nameServerPeers;
    std::vector<std::unique_ptr<Region>> _regions;
    std::thread _thread;
    std::atomic<bool> _running = false;
};

}  // namespace tandor::relay
