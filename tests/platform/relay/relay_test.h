/*
 * Drives real relay clients against a real server without sockets or waiting. A test adds clients,
 * and `Run` then moves the shared clock, steps the server and services the clients, which is when
 * callbacks reach the probes and become lines in `heard`. `InRoom` builds on `AtMaster`, which
 * builds on `AddClient`, and the first two empty the new probe's list before returning it. A test
 * therefore starts from a known state and compares only what its own steps caused.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/relay_server.h"
#include "tests/support/links/memory_network.h"

// A relay server with the regions "eu" and "us" and its clients, on an in-memory network and a clock that moves only
// when the test runs it.

namespace tandor::relay::test {

/// A client that writes down every callback, in order, as a short line.
class ClientProbe : public ConnectionCallbacks,
                    public MatchmakingCallbacks,
                    public InRoomCallbacks,
                    public EventCallbacks {
public:
    ClientProbe(Network& network, const std::string& userId) : client(network) {
        client.UserId = userId;
        client.NickName = userId + "'s nick";
        // The client reports to this very object, so a probe has to stay at one address for as
        // long as its client lives.
        client.AddCallbackTargets(*this);
    }

    /// What was heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    void OnConnected() override { heard.push_back("connected"); }
    void OnConnectedToMaster() override { heard.push_back("master"); }
    void OnDisconnected(DisconnectCause cause) override {
        heard.push_back("disconnected " + std::string(NameOf(cause)));
    }
    void OnCustomAuthenticationResponse() override { heard.push_back("signed in"); }
    void OnCustomAuthenticationFailed(const std::string&) override { heard.push_back("sign-in refused"); }
    void OnRegionListReceived(const std::vector<Region>& regions) override {
        heard.push_back("regions " + std::to_string(regions.size()));
    }
    void OnCreatedRoom() override { heard.push_back("created"); }
    void OnCreateRoomFailed(int code, const std::string&) override {
        // Only the code is kept, so expectations do not depend on the wording of the message.
        heard.push_back("create failed " + std::to_string(code));
    }
    void OnJoinedRoom() override { heard.push_back("joined"); }
    void OnJoinRoomFailed(int code, const std::string&) override {
        heard.push_back("join failed " + std::to_string(code));
    }
    void OnJoinRandomFailed(int code, const std::string&) override {
        heard.push_back("random failed " + std::to_string(code));
    }
    void OnLeftRoom() override { heard.push_back("left"); }
    void OnPlayerEnteredRoom(const Player& player) override { heard.push_back("entered " + player.userId); }
    void OnPlayerLeftRoom(const Player& player) override {
        // The flag separates a player who may still come back, "inactive bob", from one who is out
        // of the room, "gone bob".
        heard.push_back((player.isInactive ? "inactive " : "gone ") + player.userId);
    }
    void OnRoomPropertiesUpdate(const Properties& changed) override {
        // Counts the changed properties without naming them: a change of three gives "properties
        // 3".
        heard.push_back("properties " + std::to_string(changed.size()));
    }
    void OnMasterClientSwitched(const Player& master) override { heard.push_back("master is " + master.userId); }
    void OnEvent(std::uint8_t code, int sender) override {
        // `std::to_string` widens the byte to a number, so code 112 from sender 0 reads "event 112
        // from 0".
        heard.push_back("event " + std::to_string(code) + " from " + std::to_string(sender));
    }

    RelayClient client;
    std::vector<std::string> heard;
};

class RelayTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    // Runs when the members below are already built, with `checkCredential` still empty. A test
    // that sets it has to call `StartServer` again.
    RelayTest() { StartServer(); }

    void StartServer(PluginFactory plugins = {}) {
        // The old server goes first; otherwise the new one would be constructed on the host
        // "relay" while the old one still held it. Existing clients are kept across a restart.
        server.reset();
        server = std::make_unique<RelayServer>(RelayServerOptions{.regions = {{"eu"}, {"us"}},
                                                                  .plugins = std::move(plugins),
                                                                  .checkCredential = checkCredential,
                                                                  .clock = &clock,
                                                                  .network = &network.Host("relay")});
    }

    // The name serves as both network host and user id. The returned reference stays valid when
    // more clients are added, because the vector holds pointers and growing it does not move the
    // probes.
    ClientProbe& AddClient(const std::string& name) {
        clients.push_back(std::make_unique<ClientProbe>(network.Host(name), name));
        return *clients.back();
    }

    ClientSettings Settings(const std::string& region = "eu") const {
        return {.nameServer = server->NameServerAddress(), .appId = "app", .appVersion = "1", .fixedRegion = region};
    }

    /// Lets time pass a frame at a time, stepping the server and servicing every client.
    void Run(double seconds = 0.2) {
        // The small threshold absorbs rounding: 0.2 seconds is 12 frames, and a leftover near zero
        // must not add a 13th. Part of a frame counts as a whole one, so 0.02 seconds runs two.
        for (double left = seconds; left > 1e-9; left -= FRAME) {
            clock.Advance(FRAME);
            // The server steps before the clients, so what a client sends while being serviced can
            // be handled by `Step` in the next frame at the earliest.
            server->Step();
            for (auto& probe : clients) probe->client.Service();
        }
    }

    ClientProbe& AtMaster(const std::string& name) {
        ClientProbe& probe = AddClient(name);
        EXPECT_TRUE(probe.client.ConnectUsingSettings(Settings()));
        // This second passes for all clients. Whatever earlier probes hear meanwhile stays in
        // their lists, since only the new probe is emptied below.
        Run(1);
        EXPECT_EQ(probe.client.State(), ClientState::ConnectedToMaster);
        probe.Heard();
        return probe;
    }

    // Takes two simulated seconds, one to reach the master and one to enter the room.
    ClientProbe& InRoom(const std::string& name, const std::string& room = "race", RoomOptions options = Options()) {
        ClientProbe& probe = AtMaster(name);
        EXPECT_TRUE(probe.client.OpJoinOrCreateRoom({.roomName = room, .options = std::move(options)}));
        Run(1);
        EXPECT_TRUE(probe.client.InRoom());
        probe.Heard();
        return probe;
    }

    // Static, because `InRoom` uses it as a default argument, where no object is available. A
    // player's 30000 ms equal `Run(30)`, or 1800 frames.
    static RoomOptions Options() { return {.maxPlayers = 6, .playerTtlMs = 30000, .emptyRoomTtlMs = 60000}; }

    /// For a server that checks credentials; set before `StartServer`.
    std::function<std::optional<std::string>(const std::string&)> checkCredential;
    ManualClock clock;
    // Built from `clock`, so it must be declared after it. The server and clients follow because
    // they use both, and members are destroyed in reverse order.
    MemoryNetwork network{clock};
    std::unique_ptr<RelayServer> server;
    std::vector<std::unique_ptr<ClientProbe>> clients;
};

}  // namespace tandor::relay::test
