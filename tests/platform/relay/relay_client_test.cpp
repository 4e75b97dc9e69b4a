/*
 * Exercises RelayClient against a server over the fixture's simulated network and clock, from
 * finding a master to rejoining a room. A test typically asks for an operation, calls Run to let
 * time and messages pass, and compares the callbacks that the probe noted as strings. Heard
 * returns what was noted since the previous call, so a call whose result is dropped clears the
 * list for the next check. Since operations are answered only during Run, checks placed before it
 * show the state while a request is pending.
 */
#include "platform/relay/relay_client.h"

#include "tests/platform/relay/relay_test.h"

namespace tandor::relay::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using ClientTest = RelayTest;

TEST_F(ClientTest, FindsTheRegionsMasterThroughTheNameServer) {
    ClientProbe& probe = AddClient("ann");
    std::vector<std::string> states;
    probe.client.StateChanged = [&states](ClientState, ClientState state) { states.emplace_back(NameOf(state)); };

    ASSERT_TRUE(probe.client.ConnectUsingSettings(Settings("us")));
    // A second attempt is refused while the first is still under way, and the states below show
    // that it did not disturb it.
    EXPECT_FALSE(probe.client.ConnectUsingSettings(Settings("us")));
    Run();
    EXPECT_THAT(states, ElementsAre("ConnectingToNameServer", "ConnectedToNameServer", "ConnectingToMaster",
                                    "ConnectedToMaster"));
    // The client goes through two servers but reports "connected" once, for the name server;
    // reaching the master is announced separately.
    EXPECT_THAT(probe.Heard(), ElementsAre("connected", "master"));
    EXPECT_EQ(probe.client.CloudRegion(), "us");
    EXPECT_GT(probe.client.RoundTripTime(), -1);
}

TEST_F(ClientTest, WithoutAFixedRegionListsTheRegionsWithTheirOwnPorts) {
    ClientProbe& probe = AddClient("ann");
    probe.client.ConnectUsingSettings(Settings(""));
    Run();
    EXPECT_THAT(probe.Heard(), ElementsAre("connected", "regions 2"));
    // With no region fixed, the client stops at the name server and keeps the list, leaving the
    // choice to its caller.
    EXPECT_EQ(probe.client.State(), ClientState::ConnectedToNameServer);
    const auto& regions = probe.client.RegionList();
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0], (Region{"eu", "127.0.0.1", server->RegionAddress("eu").port}));
    EXPECT_NE(regions[0].port, regions[1].port);
}

TEST_F(ClientTest, NamesTheCauseOfEveryWayToLoseTheConnection) {
    ClientProbe& unknownRegion = AddClient("ann");
    unknownRegion.client.ConnectUsingSettings(Settings("mars"));
    ClientProbe& nobodyListens = AddClient("bob");
    nobodyListens.client.ConnectUsingSettings({.nameServer = {"127.0.0.1", 9}});
    // Bringing this client to its master lets time pass for the other two as well, so they may
    // fail here already; their probes keep what they heard until it is compared below.
    ClientProbe& leaving = AtMaster("cat");
    leaving.client.Disconnect();
    // Disconnect only begins the closing; the callback and the final state come with Run.
    EXPECT_EQ(leaving.client.State(), ClientState::Disconnecting);
    Run();

    EXPECT_THAT(unknownRegion.Heard(), ElementsAre("connected", "disconnected InvalidRegion"));
    EXPECT_THAT(nobodyListens.Heard(), ElementsAre("disconnected ExceptionOnConnect"));
    EXPECT_THAT(leaving.Heard(), ElementsAre("disconnected DisconnectByClientLogic"));
    EXPECT_EQ(leaving.client.State(), ClientState::Disconnected);
    EXPECT_FALSE(nobodyListens.client.ConnectUsingSettings({.nameServer = {"", 0}}));
    // Pins the number itself, so that adding or moving a cause ahead of this one is noticed.
    EXPECT_EQ(static_cast<int>(DisconnectCause::DisconnectByClientLogic), 17);
    EXPECT_EQ(NameOf(DisconnectCause::ClientTimeout), "ClientTimeout");
}

TEST_F(ClientTest, ALinkSurvivesALongFrameAndACutShorterThanTheTimeOut) {
    ClientProbe& ann = InRoom("ann");
    // The clock jumps 5 s with no servicing in between, as in one long frame, and the cut follows
    // directly.
    clock.Advance(5);
    network.Cut("ann", LINK_TIMEOUT_SECONDS - 1);
    // The cut ends one second before this run does, which gives the link time to recover before
    // the check.
    Run(LINK_TIMEOUT_SECONDS);
    EXPECT_TRUE(ann.client.InRoom());
    EXPECT_THAT(ann.Heard(), IsEmpty());

    network.Cut("ann", LINK_TIMEOUT_SECONDS + 2);
    // This time the cut lasts 1.5 s longer than the run, so the link is still dead when the
    // time-out passes.
    Run(LINK_TIMEOUT_SECONDS + 0.5);
    EXPECT_THAT(ann.Heard(), ElementsAre("disconnected ClientTimeout"));
}

TEST_F(ClientTest, JoinsOrCreatesARoomAndSeesWhoIsInIt) {
    ClientProbe& ann = AtMaster("ann");
    ann.client.OpJoinOrCreateRoom({.roomName = "race", .options = Options()});
    EXPECT_EQ(ann.client.State(), ClientState::Joining);
    Run();
    EXPECT_THAT(ann.Heard(), ElementsAre("created", "joined"));

    ClientProbe& bob = AtMaster("bob");
    bob.client.OpJoinOrCreateRoom({.roomName = "race", .options = Options()});
    Run();
    // Bob made the same call as Ann but hears no "created", because the room was already there.
    EXPECT_THAT(bob.Heard(), ElementsAre("joined"));
    EXPECT_THAT(ann.Heard(), ElementsAre("entered bob"));

    const RoomState& room = *bob.client.CurrentRoom();
    EXPECT_EQ(room.name, "race");
    EXPECT_EQ(room.maxPlayers, 6);
    EXPECT_EQ(room.masterActorNumber, 1);
    EXPECT_THAT(room.players, ElementsAre(Player{1, "ann", "ann's nick"}, Player{2, "bob", "bob's nick"}));
    EXPECT_EQ(bob.client.LocalPlayer()->actorNumber, 2);

    ClientProbe& cat = AtMaster("cat");
    cat.client.OpCreateRoom({.roomName = "race"});
    // Running between the two requests lets the first be answered before the second is sent.
    Run();
    cat.client.OpJoinRoom({.roomName = "nowhere"});
    Run();
    // 32766 answers a create under a name already in use, and 32758 a join of a room that does not
    // exist.
    EXPECT_THAT(cat.Heard(), ElementsAre("create failed 32766", "join failed 32758"));
}

TEST_F(ClientTest, ARandomJoinFindsAVisibleOpenRoomWithTheWantedProperties) {
    RoomOptions hidden = Options();
    hidden.isVisible = false;
    RoomOptions full = Options();
    full.maxPlayers = 1;
    RoomOptions wanted = Options();
    // The filter used below names MAP-GUID alone, so a room may carry further properties and still
    // match.
    wanted.properties = {{"MAP-GUID", std::int64_t{42}}, {"HIDE-ROOM", false}};
    InRoom("ann", "hidden", hidden);
    InRoom("bob", "full", full);
    InRoom("cat", "wanted", wanted);

    ClientProbe& dan = AtMaster("dan");
    // Bob fills this room's single place, so asking for it by name fails with 32765. The random
    // join after it wants a map that no room has and fails with 32760.
    dan.client.OpJoinRoom({.roomName = "full"});
    Run();
    dan.client.OpJoinRandomRoom({{"MAP-GUID", std::int64_t{41}}});
    Run();
    EXPECT_THAT(dan.Heard(), ElementsAre("join failed 32765", "random failed 32760"));
    dan.client.OpJoinRandomRoom({{"MAP-GUID", std::int64_t{42}}});
    Run();
    EXPECT_THAT(dan.Heard(), ElementsAre("joined"));
    EXPECT_EQ(dan.client.CurrentRoom()->name, "wanted");
}

TEST_F(ClientTest, PropertiesChangeOnlyWhenTheServerEchoesThemToAll) {
    ClientProbe& ann = InRoom("ann");
    ClientProbe& bob = InRoom("bob");
    // Drops the news of Bob's entry, which would otherwise stand before the property changes.
    ann.Heard();

    EXPECT_TRUE(ann.client.OpSetRoomProperties({{"STARTED", true}, {"MAP-GUID", std::int64_t{7}}, {"note", "hi"}}));
    EXPECT_TRUE(ann.client.OpSetRoomVisible(false));
    // The request was accepted, yet even the sender's own copy stays unchanged until the server's
    // echo arrives.
    EXPECT_FALSE(ann.client.CurrentRoom()->properties.contains("STARTED"));
    Run();
    for (ClientProbe* probe : {&ann, &bob}) {
        // The number is how many properties changed: three in the first request, and none in the
        // second, which altered only the visibility.
        EXPECT_THAT(probe->Heard(), ElementsAre("properties 3", "properties 0"));
        const RoomState& room = *probe->client.CurrentRoom();
        EXPECT_EQ(room.properties.at("STARTED"), PropertyValue(true));
        EXPECT_EQ(room.properties.at("MAP-GUID"), PropertyValue(std::int64_t{7}));
        EXPECT_EQ(room.properties.at("note"), PropertyValue(std::string("hi")));
        EXPECT_FALSE(room.isVisible);
    }
}

TEST_F(ClientTest, TheMasterIsHandedOverWhenItGoesInactiveOrLeaves) {
    ClientProbe& ann = InRoom("ann");
    ClientProbe& bob = InRoom("bob");
    ClientProbe& cat = InRoom("cat");
    ann.Heard();
    bob.Heard();

    // A disconnected player keeps its place as inactive but cannot stay master, so the role passes
    // from actor 1 to actor 2.
    ann.client.Disconnect();
    Run();
    EXPECT_THAT(bob.Heard(), ElementsAre("inactive ann", "master is bob"));
    EXPECT_EQ(cat.client.CurrentRoom()->masterActorNumber, 2);

    // Leaving on purpose gives the place up at once: the others hear "gone" with no "inactive"
    // before it.
    bob.client.OpLeaveRoom();
    Run();
    EXPECT_THAT(bob.Heard(), ElementsAre("left"));
    EXPECT_EQ(bob.client.State(), ClientState::ConnectedToMaster);
    // Cat's list was not cleared since she joined, so it holds both handovers in order.
    EXPECT_THAT(cat.Heard(), ElementsAre("inactive ann", "master is bob", "gone bob", "master is cat"));
}

TEST_F(ClientTest, AnInactivePlayerRejoinsAsTheSameActorUntilItsTimeToLiveRunsOut) {
    ClientProbe& ann = InRoom("ann");
    ClientProbe& bob = InRoom("bob");
    // The cut outlasts the run that follows, so Bob's client times out; it has to be over before
    // he reconnects further down.
    network.Cut("bob", 20);
    Run(LINK_TIMEOUT_SECONDS + 0.5);
    EXPECT_THAT(bob.Heard(), ElementsAre("disconnected ClientTimeout"));
    EXPECT_THAT(ann.Heard(), ElementsAre("entered bob", "inactive bob"));

    // A plain join of an inactive player is refused; the game then rejoins instead.
    Run(12);
    ASSERT_TRUE(bob.client.ReconnectToMaster());
    Run();
    bob.client.OpJoinRoom({.roomName = "race"});
    Run();
    // 32749 refuses a plain join by a user whose inactive place is still held.
    EXPECT_THAT(bob.Heard(), ElementsAre("connected", "master", "join failed 32749"));
    bob.client.Disconnect();
    Run();
    bob.Heard();

    ASSERT_TRUE(bob.client.ReconnectAndRejoin());
    Run();
    // There is no "master" between the two: a rejoin goes straight back to the room.
    EXPECT_THAT(bob.Heard(), ElementsAre("connected", "joined"));
    EXPECT_EQ(bob.client.LocalActorNumber(), 2);
    // Ann hears of one entry only, so the refused join did not reach the room's members.
    EXPECT_THAT(ann.Heard(), ElementsAre("entered bob"));
    EXPECT_FALSE(ann.client.CurrentRoom()->Find(2)->isInactive);

    // Past the player time-to-live the place is gone, and a rejoin finds nobody.
    bob.client.Disconnect();
    // Long enough to outlast the time for which an inactive place is held, so Ann sees Bob go
    // inactive and then leave for good.
    Run(31);
    EXPECT_THAT(ann.Heard(), ElementsAre("inactive bob", "gone bob"));
    bob.Heard();
    bob.client.ReconnectAndRejoin();
    Run();
    // 32748 tells a rejoin that the room exists but holds no place for this user, unlike the 32749
    // above.
    EXPECT_THAT(bob.Heard(), ElementsAre("connected", "join failed 32748"));
}

TEST_F(ClientTest, AnEmptyRoomLivesForItsTimeToLive) {
    ClientProbe& ann = InRoom("ann");
    ann.client.OpLeaveRoom();
    // Fifty seconds of emptiness are survived, while the 61 s below are not. Ann's return in
    // between ends the first empty stretch.
    Run(50);
    ann.client.OpJoinRoom({.roomName = "race"});
    Run();
    EXPECT_THAT(ann.Heard(), ElementsAre("left", "joined"));
    ann.client.OpLeaveRoom();
    Run(61);
    ann.client.OpJoinRoom({.roomName = "race"});
    Run();
    EXPECT_THAT(ann.Heard(), ElementsAre("left", "join failed 32758"));
}

/// Does the next step of a flow from inside each callback, and removes a neighbour that would be called next.
class Eager : public ConnectionCallbacks, public MatchmakingCallbacks {
public:
    explicit Eager(RelayClient& client) : _client(client) {}
    void OnConnectedToMaster() override { _client.OpJoinOrCreateRoom({.roomName = "race"}); }
    void OnJoinedRoom() override {
        // Runs while the client is still handing out this same callback, so the removal changes
        // the list of targets in mid-delivery.
        _client.RemoveCallbackTargets(*next);
        _client.OpLeaveRoom();
    }
    void OnLeftRoom() override { _client.Disconnect(); }

    // Not owned. It must be set before the room is joined, because OnJoinedRoom dereferences it.
    Eager* next = nullptr;
    int joins = 0;

private:
    RelayClient& _client;
};

// A passive neighbour: it overrides the steps that would drive the flow and merely counts joins.
// It derives from Eager so that `next` can point to it.
class Counter : public Eager {
public:
    using Eager::Eager;
    void OnConnectedToMaster() override {}
    void OnJoinedRoom() override { ++joins; }
    void OnLeftRoom() override {}
};

TEST_F(ClientTest, OperationsAndRemovalsWorkFromInsideCallbacks) {
    ClientProbe& ann = AddClient("ann");
    Eager eager(ann.client);
    Counter counter(ann.client);
    eager.next = &counter;
    // The order matters: Eager must be called before Counter, so that it can remove Counter ahead
    // of its turn.
    ann.client.AddCallbackTargets(eager);
    ann.client.AddCallbackTargets(counter);

    ann.client.ConnectUsingSettings(Settings());
    // One run carries the whole flow, since each callback asks for the next step itself, down to
    // the disconnection.
    Run();
    EXPECT_THAT(ann.Heard(), ElementsAre("connected", "master", "created", "joined", "left",
                                         "disconnected DisconnectByClientLogic"));
    // Zero shows that a removal already holds for the delivery in progress, not just from the next
    // callback on.
    EXPECT_EQ(counter.joins, 0);
}

}  // namespace
}  // namespace tandor::relay::test
