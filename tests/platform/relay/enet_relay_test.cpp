/*
 * Runs a RelayServer with two regions, eu and us, and connects clients to it through real sockets,
 * either directly or through a UdpLinkProxy that loses, delays or cuts the traffic. The fixture's
 * wait loop services the clients and updates the races, so a test starts an operation and then
 * waits for a condition that shows its effect. The server works on a thread of its own and fills
 * the plug-in there, which is why a test that reads the plug-in's records stops the server first.
 * Time is wall-clock time, so the limits go through Patience.
 */
#include <chrono>
#include <functional>
#include <thread>

#include "platform/relay/enet_network.h"
#include "platform/relay/region_pinger.h"
#include "tests/platform/relay/racer.h"
#include "tests/platform/relay/relay_test.h"
#include "tests/support/links/udp_link_proxy.h"
#include "tests/support/patience.h"

// The relay over real UDP on loopback, with the server on its own thread.

namespace tandor::relay::test {
namespace {

using tandor::test::Patience;
using tandor::test::TimedOut;
using testing::ElementsAre;

class EnetRelayTest : public testing::Test {
protected:
    // The factory ignores the plug-in name and gives a new WatchingPlugin to whatever room asks.
    // The caller of the factory owns it; `plugin` is a bare pointer to the latest one made, so a
    // second room would replace it.
    EnetRelayTest() {
        server = std::make_unique<RelayServer>(RelayServerOptions{
            .regions = {{"eu"}, {"us"}}, .plugins = [this](const std::string&) -> std::unique_ptr<RoomPlugin> {
                auto made = std::make_unique<WatchingPlugin>();
                plugin = made.get();
                return made;
            }});
        server->Start();
    }

    // Racers go first because each holds a reference to a probe in `clients`. The lossy race has
    // already stopped the server by the time this runs, so Stop is called a second time there.
    ~EnetRelayTest() override {
        racers.clear();
        clients.clear();
        server->Stop();
    }

    // The reference stays good as more clients are added: the vector may move its pointers, but
    // the probes themselves stay where they are on the heap.
    ClientProbe& AddClient(const std::string& name, Network& through) {
        clients.push_back(std::make_unique<ClientProbe>(through, name));
        return *clients.back();
    }

    /// Services every client and races every race in real time until the condition holds, for at most
    /// `Patience(seconds)`; false on time-out.
    bool RanUntil(const std::function<bool()>& done, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        // The condition is tested before the clock, so one that already holds succeeds without
        // servicing anybody, and one that comes true in the last pass still counts.
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::duration<double>(Patience(seconds))) return false;
            for (auto& probe : clients) probe->client.Service();
            // A race advances by the time since the previous pass began, which takes in the
            // servicing and the 2 ms sleep. Updating by a fixed step instead would let the races
            // drift from the server's real-time ticks.
            for (auto& racer : racers) racer->Update(std::chrono::duration<double>(now - last).count());
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// The same, and a time-out fails the test.
    void RunUntil(const std::function<bool()>& done, std::string_view what, double seconds = 5) {
        // Throwing leaves the whole test body, even from within Join, so no later line runs on a
        // state that was never reached.
        if (!RanUntil(done, seconds)) throw TimedOut(Patience(seconds), what);
    }

    // Takes two waits, because the room can be asked for only once the client is ready at the
    // master. While it waits, the clients and racers added earlier keep running too.
    ClientProbe& Join(const std::string& name, Network& through) {
        ClientProbe& probe = AddClient(name, through);
        probe.client.ConnectUsingSettings({.nameServer = server->NameServerAddress(), .fixedRegion = "eu"});
        RunUntil([&] { return probe.client.IsConnectedAndReady(); }, "the master");
        // The 30000 ms keep a disconnected player in the room as inactive for 30 s; the first test
        // needs this to find Bob still listed after he has gone.
        probe.client.OpJoinOrCreateRoom({.roomName = "race", .options = {.plugin = "referee", .playerTtlMs = 30000}});
        RunUntil([&] { return probe.client.InRoom(); }, "the room");
        return probe;
    }

    // Declared first and so destroyed last, after the server and the clients that use it.
    std::unique_ptr<Network> udp = MakeEnetNetwork();
    std::unique_ptr<RelayServer> server;
    WatchingPlugin* plugin = nullptr;
    std::vector<std::unique_ptr<ClientProbe>> clients;
    std::vector<std::unique_ptr<Racer>> racers;
};

TEST_F(EnetRelayTest, ClientsMeetInARoomAndSeePropertiesEchoed) {
    // Joining order settles the actor numbers: Ann creates the room as 1 and Bob becomes 2, the
    // number looked up at the end.
    ClientProbe& ann = Join("ann", *udp);
    ClientProbe& bob = Join("bob", *udp);
    // Bob is in once the server has answered him, which may be before its word of him has reached Ann.
    RunUntil([&] { return ann.heard.size() >= 5; }, "Ann to hear of Bob");
    EXPECT_THAT(ann.Heard(), ElementsAre("connected", "master", "created", "joined", "entered bob"));
    EXPECT_NE(server->RegionAddress("eu").port, server->RegionAddress("us").port);

    // Bob sets the property but Ann's copy of the room is watched, so the change must have
    // travelled through the server.
    bob.client.OpSetRoomProperties({{"STARTED", true}});
    RunUntil([&] { return ann.client.CurrentRoom()->properties.contains("STARTED"); }, "the echoed property");
    EXPECT_GT(ann.client.RoundTripTime(), 0.0);
    EXPECT_LT(ann.client.RoundTripTime(), Patience(0.5));

    bob.client.Disconnect();
    RunUntil([&] { return ann.client.CurrentRoom()->Find(2)->isInactive; }, "Bob to be inactive");
}

TEST_F(EnetRelayTest, AShortRaceThroughALossyLinkProxyStaysInStep) {
    UdpLinkProxy annLink(*udp, {.delaySeconds = 0.03, .jitterSeconds = 0.01, .loss = 0.05, .seed = 3});
    UdpLinkProxy bobLink(*udp, {.delaySeconds = 0.03, .jitterSeconds = 0.01, .loss = 0.05, .seed = 4});
    for (auto [name, link] : {std::pair("ann", &annLink), std::pair("bob", &bobLink)}) {
        // Join returns once the client is in the room, which the racer needs before it starts.
        // Ann's racer is already being updated while Bob is still joining.
        racers.push_back(std::make_unique<Racer>(Join(name, *link)));
        racers.back()->Start();
    }
    // At 60 ticks a second, 4 * 60 is 240 verified ticks, counted on Bob, who started last.
    RunUntil([&] { return racers[1]->Verified() > 4 * 60; }, "four seconds of the race", 20);
    // Agreement walks a map that the plug-in fills from the server's thread, so the server must be
    // at rest before it is read.
    server->Stop();

    const auto [compared, differing] = plugin->Agreement();
    EXPECT_GE(compared, 3);
    EXPECT_EQ(differing, 0);
    // Rollbacks show that predicted input was really corrected on the way; without them, equal
    // checksums would prove little about a bad link.
    for (const auto& racer : racers) EXPECT_GT(racer->game->Rollbacks(), 0);

    // Every datagram that the link did not lose, it delayed.
    const UdpLinkProxy::Traffic traffic = annLink.Counted();
    EXPECT_GT(traffic.lostDatagrams, 0u);
    // With a loss of 0.05, about 50 of 1000 datagrams go missing; the bound of a fifth, 200,
    // leaves room for chance.
    EXPECT_LT(traffic.lostDatagrams, (traffic.upDatagrams + traffic.downDatagrams) / 5);
    EXPECT_EQ(traffic.delayedDatagrams + traffic.lostDatagrams, traffic.upDatagrams + traffic.downDatagrams);
}

TEST_F(EnetRelayTest, PingsEveryRegionOnWorkersAfterTheListingClientHasGone) {
    ClientProbe& lister = AddClient("ann", *udp);
    lister.client.ConnectUsingSettings({.nameServer = server->NameServerAddress()});
    RunUntil([&] { return !lister.client.RegionList().empty(); }, "the region list");
    // A copy, since the list has to outlast the client's connection and gets one more entry below.
    std::vector<Region> regions = lister.client.RegionList();
    lister.client.Disconnect();
    RunUntil([&] { return lister.client.State() == ClientState::Disconnected; }, "the disconnection");
    regions.push_back({"nowhere", "127.0.0.1", 9});

    RegionPinger pinger(*udp);
    // Atomic because the callback sets it on another thread than the one that reads it here.
    std::atomic<bool> completedElsewhere = false;
    const auto caller = std::this_thread::get_id();
    ASSERT_TRUE(pinger.Ping(
        regions, [&](const std::vector<RegionPing>&) { completedElsewhere = std::this_thread::get_id() != caller; }));
    // The first round is still under way, so a second is turned down rather than queued.
    EXPECT_FALSE(pinger.Ping(regions));
    std::optional<std::vector<RegionPing>> result;
    // TakeCompleted hands its result over once, so the condition has to store it as it polls; a
    // later call, checked below, yields nothing.
    RunUntil([&] { return (result = pinger.TakeCompleted()).has_value(); }, "the pings", 10);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 3u);
    EXPECT_EQ((*result)[0].region.code, "eu");
    EXPECT_LT((*result)[0].pingMs, Patience(0.2) * 1000);
    EXPECT_LT((*result)[1].pingMs, Patience(0.2) * 1000);
    EXPECT_EQ((*result)[2].pingMs, RegionPing::UNREACHED_MS);
    EXPECT_FALSE(pinger.TakeCompleted());
    // Having the result does not by itself show that the callback has run, so the flag is read
    // only after the pinger has finished.
    RunUntil([&] { return !pinger.IsPinging(); }, "the pinger to rest");
    EXPECT_TRUE(completedElsewhere);
}

// An attempt to connect that nothing answers is a time-out as well, which the game tries again; it is no refusal,
// which would end a race that the next attempt could have saved.
TEST_F(EnetRelayTest, ALongFramePassesButACutBeyondTheTimeOutEndsTheLinkAndAnAttemptToConnect) {
    UdpLinkProxy link(*udp, {});
    ClientProbe& ann = Join("ann", link);
    ann.Heard();
    // Nobody services Ann's client during this sleep, which is what a frame of three seconds looks
    // like to the link.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // Here the time-out is the wanted outcome: after half a second of servicing, Ann must still be
    // in the room. RunUntil would throw.
    EXPECT_FALSE(RanUntil([&] { return !ann.client.InRoom(); }, 0.5));

    // The transport's resends of an attempt back off, so that it gives up only at its first resend after the time-out.
    EXPECT_EQ(link.Counted().lostDatagrams, 0u);
    // The cut has to outlast Bob's attempt as well as Ann's link; if it ended sooner, one of his
    // resends could get through and connect him.
    link.Cut(2 * LINK_TIMEOUT_SECONDS + 3);
    ClientProbe& bob = AddClient("bob", link);
    bob.client.ConnectUsingSettings({.nameServer = server->NameServerAddress(), .fixedRegion = "eu"});
    RunUntil([&] { return !ann.client.InRoom(); }, "the link to be given up", LINK_TIMEOUT_SECONDS + 3);
    EXPECT_THAT(ann.Heard(), ElementsAre("disconnected ClientTimeout"));
    RunUntil([&] { return bob.client.State() == ClientState::Disconnected; }, "the attempt to be given up",
             2 * LINK_TIMEOUT_SECONDS);
    EXPECT_THAT(bob.Heard(), ElementsAre("disconnected ClientTimeout"));
    // The count was zero just before the cut, so these losses come from the cut alone.
    EXPECT_GT(link.Counted().lostDatagrams, 0u);
    EXPECT_EQ(link.Counted().delayedDatagrams, 0u);
}

}  // namespace
}  // namespace tandor::relay::test
