/*
 * Runs the client's relay services and a relay server in one process, advanced by hand a frame at
 * a time. Frame drives the server, then the plain members, then the client's engine, and the
 * waiting helpers repeat it until a time or a condition is reached. JoinMatch brings the client
 * into a room and AddMember puts others beside it, so JoinMatch comes first. The room plugins
 * share two atomics with the fixture, through which tests send events and read checksums.
 */
#pragma once

#include <atomic>

#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/relay/relay_settings.h"
#include "tests/platform/relay/relay_test.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {

/// The referee's stand-in: it sends the room an event when told to, and counts the checksums of the client "ann-id".
class EventSender final : public relay::RoomPlugin {
public:
    EventSender(std::atomic<int>& pending, std::atomic<int>& checksums) : _pending(pending), _checksums(checksums) {}

    void OnUpdate(relay::RoomHost& room, double) override {
        // The exchange takes the code and clears it in one step, so a pending 111 is sent by one
        // update and the next finds 0, which means nothing to send.
        if (const int code = _pending.exchange(0)) room.SendEvent(static_cast<std::uint8_t>(code));
    }

    void OnChecksum(relay::RoomHost&, const relay::RoomMember& from, int, std::uint64_t) override {
        if (from.userId == "ann-id") ++_checksums;
    }

private:
    std::atomic<int>& _pending;
    std::atomic<int>& _checksums;
};

/// The client's relay services, against a relay server with the regions "eu" and "us" on an in-memory network that
/// keeps the engine's clock. The client is the machine "ann"; other members are plain relay clients.
class RelayFixture : public BalancingTest {
protected:
    static constexpr const char* MATCH = "match-1";

    RelayFixture() {
        RelaySettings::UseNetwork(&network.Host("ann"), relay.NameServerAddress());
        ServiceLocator::Get<sim::RuntimeConfig>()->Map = {sim::AssetIdOf("track_01")};
        ServiceLocator::Register<PhotonRoomService>(room);
        Step();
    }

    /// Frames of the client, with the server's work before each.
    void Frames(double seconds) {
        // The tolerance keeps the rounding left by repeated subtraction from adding a frame; a
        // part of a frame still runs as a whole one.
        for (double left = seconds; left > 1e-9; left -= 1.0 / FRAMES_PER_SECOND) Frame();
    }
    void FramesUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 10) {
        for (double left = seconds; !condition(); left -= 1.0 / FRAMES_PER_SECOND) {
            // Zero still gets its frame: with 0 seconds, one frame runs and the condition is
            // tested again before this throws.
            if (left < 0)
                throw std::runtime_error(Format("Gave up after {0} s of frames waiting for {1}", seconds, what));
            Frame();
        }
    }

    void Frame() {
        relay.Step();
        for (auto& member : members) member->client.Service();
        Step();
    }

    /// Connects the client and, once at the master server, joins the match's room.
    void JoinMatch(const std::string& match = MATCH) {
        // Subscribed before connecting, so that the event cannot be missed.
        connection->EventClientConnectedToMaster.Subscribe(listener, [this, match] { room->CreateOrJoinRoom(match); });
        connection->ConnectToMaster("ann-id", "Ann", "eu", "app-1234-5678", true);
        FramesUntil([this] { return Client().InRoom(); }, "the room");
        // Otherwise a later arrival at the master server, as in a reconnection, would join this
        // room again.
        connection->EventClientConnectedToMaster.Unsubscribe(listener);
    }

    /// Another player, in the match's room.
    relay::test::ClientProbe& AddMember(const std::string& name, const std::string& userId = "") {
        // Held by pointer, so the returned reference stays valid when the vector grows.
        members.push_back(
            std::make_unique<relay::test::ClientProbe>(network.Host(name), userId.empty() ? name + "-id" : userId));
        relay::RelayClient& client = members.back()->client;
        relay::ClientSettings settings = RelaySettings::Project();
        settings.fixedRegion = "eu";
        client.ConnectUsingSettings(settings);
        FramesUntil([&client] { return client.State() == relay::ClientState::ConnectedToMaster; },
                    "the member at the master");
        // Joins without creating, so the room named MATCH must already exist in the region "eu".
        client.OpJoinRoom({.roomName = MATCH});
        FramesUntil([&client] { return client.InRoom(); }, "the member in the room");
        return *members.back();
    }

    // Looked up on each call, since a later match may run on a new client.
    relay::RelayClient& Client() const { return *connection->Client(); }

    relay::MemoryNetwork network{clock};
    std::atomic<int> pendingEvent = 0;
    std::atomic<int> checksumsOfAnn = 0;
    std::vector<std::string> plugins;
    // Declared after the network, the atomics and the plugin list that it uses, so it is built
    // after them and destroyed before them.
    relay::RelayServer relay{{.regions = {{"eu"}, {"us"}},
                              .plugins = [this](const std::string& name) -> std::unique_ptr<relay::RoomPlugin> {
                                  plugins.push_back(name);
                                  return std::make_unique<EventSender>(pendingEvent, checksumsOfAnn);
                              },
                              .clock = &clock,
                              .network = &network.Host("server")}};
    std::vector<std::unique_ptr<relay::test::ClientProbe>> members;

    Ref<PhotonConnectionService> connection = Object::Create("Relay")->Add<PhotonConnectionService>();
    Ref<PhotonReconnectionService> reconnection = connection->GetObject().Add<PhotonReconnectionService>();
    Ref<PhotonRoomService> room = Object::Create("Room")->Add<PhotonRoomService>();
    struct Listener : Tracked {};
    std::shared_ptr<Listener> listenerLife = std::make_shared<Listener>();
    Listener& listener = *listenerLife;
};

}  // namespace tandor::test
