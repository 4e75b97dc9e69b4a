/*
 * Runs the relay services against a simulated network: connecting to the master server, entering a
 * room, losing and regaining the link, and pinging regions. The fixture's connection, room and
 * reconnection services share one client, and their events are counted by handlers subscribed
 * before the step under test. Nothing arrives by itself: replies come in while the test runs
 * frames, so a check made right after a call sees the state before the server has answered. The
 * region tests also need real time, because the pinger works on its own threads.
 */
#include <algorithm>

#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_regions_mock.h"
#include "client/race/spectator/game_manager_spectator.h"
#include "tests/client/race/relay/relay_fixture.h"
#include "tests/support/patience.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using testing::VariantWith;

class RelayConnection : public RelayFixture {};

TEST_F(RelayConnection, MeetsTheOtherPlayerInTheMatchsRoomAndSharesItsProperties) {
    int requested = 0;
    int failed = 0;
    // Both handlers go in before JoinMatch, since the request is made inside it and its event
    // would otherwise be missed.
    connection->EventClientConnectionToMasterRequested.Subscribe(listener, [&] { ++requested; });
    connection->EventClientConnectionToMasterFailed.Subscribe(listener, [&] { ++failed; });
    JoinMatch();
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(log.Count("Connecting to PhotonAppId: app"), 1);
    EXPECT_EQ(log.Count("1234"), 0);
    EXPECT_EQ(Client().UserId, "ann-id");
    EXPECT_EQ(Client().CloudRegion(), "eu");

    const relay::RoomState& joined = *Client().CurrentRoom();
    EXPECT_EQ(joined.name, MATCH);
    EXPECT_EQ(joined.maxPlayers, PhotonRoomService::MaxPlayers);
    // The map travels as a 64-bit asset id and not as a name, so both sides must derive the same
    // id from the same track.
    EXPECT_THAT(joined.properties,
                ElementsAre(Pair("HIDE-ROOM", VariantWith<bool>(false)),
                            Pair("MAP-GUID", VariantWith<std::int64_t>(sim::AssetIdOf("track_01")))));
    EXPECT_THAT(plugins, ElementsAre("QuantumPlugin"));
    EXPECT_TRUE(room->IsMasterClient());

    int entered = 0;
    room->EventPlayerEnteredRoom.Subscribe(listener, [&] { ++entered; });
    relay::test::ClientProbe& bob = AddMember("bob");
    Frames(0.2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(room->PlayerCount(), 2);
    // Spectators watch from the room without being players of it.
    AddMember("watcher", relay::SPECTATOR_USER_ID);
    AddMember("another watcher", relay::SPECTATOR_USER_ID);
    Frames(0.2);
    // Watchers raise the entered event like anybody else, so the count is bob + 2 = 3, while
    // PlayerCount leaves them out and stays at 2. Code that waits for players should go by
    // PlayerCount and not by the events.
    EXPECT_EQ(entered, 3);
    EXPECT_EQ(room->PlayerCount(), 2);

    // A property shows once the server has echoed it, to both.
    room->SetIntProperty("PLAYERS_WITH_LOADED_SCENE", 1);
    // Setting a property does not change the local copy at once. The caller reads nothing until
    // frames have carried the server's echo back.
    EXPECT_EQ(room->IntProperty("PLAYERS_WITH_LOADED_SCENE"), std::nullopt);
    Frames(0.2);
    EXPECT_EQ(room->IntProperty("PLAYERS_WITH_LOADED_SCENE"), 1);
    EXPECT_EQ(bob.client.CurrentRoom()->properties.at("PLAYERS_WITH_LOADED_SCENE"),
              relay::PropertyValue{std::int64_t{1}});
}

TEST_F(RelayConnection, AClientRequestedDisconnectEndsTheServiceAndIsNoLoss) {
    JoinMatch();
    std::vector<DisconnectCause> causes;
    connection->EventClientDisconnected.Subscribe(listener, [&](DisconnectCause cause) { causes.push_back(cause); });
    int lost = 0;
    reconnection->ConnectionLost.Subscribe(listener, [&] { ++lost; });

    connection->Disconnect();
    Frames(0.2);
    EXPECT_THAT(causes, ElementsAre(DisconnectCause::DisconnectByClientLogic));
    // ConnectionLost is still raised once for a disconnect that the client asked for. What sets
    // this case apart is that no attempt to reconnect follows.
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(Client().State(), relay::ClientState::Disconnected);
    EXPECT_EQ(log.Count("Trying to reconnect"), 0);
}

TEST_F(RelayConnection, ARefusedRequestRaisesOnlyTheFailure) {
    // With an empty server address the request cannot even start.
    RelaySettings::UseNetwork(&network.Host("ann"), relay::Address{});
    int requested = 0;
    int failed = 0;
    connection->EventClientConnectionToMasterRequested.Subscribe(listener, [&] { ++requested; });
    connection->EventClientConnectionToMasterFailed.Subscribe(listener, [&] { ++failed; });
    connection->ConnectToMaster("ann-id", "Ann", "eu", "app", false);
    // No frames are run, so the failure has to be raised within the call itself. The requested
    // event belongs to a request that was really sent, and the two must not both fire for one
    // call.
    EXPECT_EQ(requested, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(RelayConnection, BeingReadyTellsTheFlowAloneThatTheMasterIsReached) {
    int setUp = 0;
    int reached = 0;
    connection->EventClientConnectedToMasterSetup.Subscribe(listener, [&] { ++setUp; });
    connection->EventClientConnectedToMaster.Subscribe(listener, [&] { ++reached; });
    // The call is made directly, without any connection. It raises the general event that the flow
    // waits for and leaves out the setup event.
    connection->ConnectionReady();
    EXPECT_EQ(setUp, 0);
    EXPECT_EQ(reached, 1);
}

TEST_F(RelayConnection, JoinFailuresAreReportedAndTheInactiveRejoin) {
    JoinMatch();
    std::vector<std::int16_t> codes;
    room->EventJoinRoomFailed.Subscribe(listener, [&](std::int16_t code) { codes.push_back(code); });

    // Still in the room from an earlier link: the join is refused, and the client rejoins instead.
    room->OnJoinRoomFailed(relay::error_code::USER_INACTIVE, "inactive");
    room->OnJoinRoomFailed(relay::error_code::GAME_DOES_NOT_EXIST, "gone");
    room->OnJoinRoomFailed(relay::error_code::GAME_FULL, "full");
    EXPECT_THAT(codes, ElementsAre(32749, 32758, 32765));
    EXPECT_EQ(log.Count("ReconnectAndRejoin()"), 1);
    // Of the three codes, only the missing game produces this message.
    EXPECT_EQ(log.Count("Game does not exist. Sending the player to the main menu."), 1);
    EXPECT_TRUE(Client().InRoom());
}

TEST_F(RelayConnection, AnInactivePlayerRefusedAtTheMasterServerGoesBackInAsItself) {
    JoinMatch();
    // The number is taken before leaving, to be compared after the return.
    const int actor = Client().LocalActorNumber();
    // Leaving as inactive keeps the player's place in the room. That place is what the rejoin
    // below claims.
    ASSERT_TRUE(Client().OpLeaveRoom(/*becomeInactive=*/true));
    FramesUntil([this] { return Client().State() == relay::ClientState::ConnectedToMaster; }, "the master server");

    room->OnJoinRoomFailed(relay::error_code::USER_INACTIVE, "inactive");
    FramesUntil([this] { return Client().InRoom(); }, "the room again");
    // The same actor number shows that the old place was taken up again; a newcomer would have
    // been given another one.
    EXPECT_EQ(Client().LocalActorNumber(), actor);
}

TEST_F(RelayConnection, TheRoomsTimesToLiveHaveDefaults) {
    // A time of zero counts as not set and falls back to 30 and 60 seconds. Given times are in
    // seconds and the room wants milliseconds: 12 becomes 12000 and 5 becomes 5000.
    const relay::EnterRoomParams zero = PhotonRoomService::GetEnterRoomParams("m", 7, {});
    EXPECT_EQ(zero.options.playerTtlMs, 30000);
    EXPECT_EQ(zero.options.emptyRoomTtlMs, 60000);
    const relay::EnterRoomParams set =
        PhotonRoomService::GetEnterRoomParams("m", 7, {.playerTtlSeconds = 12, .emptyRoomTtlSeconds = 5});
    EXPECT_EQ(set.options.playerTtlMs, 12000);
    EXPECT_EQ(set.options.emptyRoomTtlMs, 5000);
    EXPECT_EQ(set.options.plugin, "QuantumPlugin");
}

TEST_F(RelayConnection, AJoinWithoutAValidMapIsRefusedToTheCaller) {
    connection->ConnectToMaster("ann-id", "Ann", "eu", "app", false);
    // The master server is reached first, so that the map is the one thing wrong when the join is
    // tried.
    FramesUntil([this] { return Client().State() == relay::ClientState::ConnectedToMaster; }, "the master");
    // The room service takes its map from this shared config, so emptying it here is enough. The
    // join then throws to its caller, before any room is made, instead of raising a failure event.
    ServiceLocator::Get<sim::RuntimeConfig>()->Map = {};
    EXPECT_THROW(room->CreateOrJoinRoom(MATCH), std::runtime_error);
}

// A spectator's session reports checksums to the room like a racer's, and in production it must not either.
TEST_F(RelayConnection, ASpectatorReportsNoChecksumsInProduction) {
    // Production is set before the spectator is created and started. The addresses still lead to
    // the scripted server.
    environment->SetEnvironment({.Environment = EnvironmentKind::PROD,
                                 .ApiUrl = server.Url("/"),
                                 .CdnUrl = server.Url("/content/"),
                                 .BaseUrl = server.Url()});
    const Ref<GameManager> spectator = Object::Create("Spectator")->Add<GameManagerSpectator>();
    spectator->StartOnceThereIsInternet();
    EXPECT_TRUE(spectator->IsMultiplayer());
    // Without these two checks the last one could pass merely because no multiplayer game had come
    // up.
    EXPECT_TRUE(spectator->GameInitialized());
    EXPECT_FALSE(spectator->ChecksumsEnabled());
}

TEST(RelayReconnection, OnlyTheCausesOfAHiccupMayBeRecovered) {
    std::vector<int> recoverable;
    // The causes are walked by number, so those not named here are covered too. The expected list
    // holds plain numbers as well, so renumbering the causes would show up as a failure.
    for (int cause = 0; cause <= 20; ++cause) {
        if (PhotonReconnectionService::CanRecoverFromDisconnect(static_cast<DisconnectCause>(cause))) {
            recoverable.push_back(cause);
        }
    }
    EXPECT_THAT(recoverable, ElementsAre(0, 4, 7, 8, 10));
}

class RegionPings : public RelayFixture {
protected:
    /// The pinger keeps real time on threads of its own, so the frames give it some.
    void FramesUntilReceived(int count) {
        // The count is a total since the start of the test, not since the last call. A frame is
        // run only while results are missing, and the count is read again right after it, so the
        // wait ends with the frame that brought the result.
        WaitOnTheClock(
            [&] {
                if (received < count) Frame();
                return received >= count;
            },
            10, Format("{0} ping results", count));
    }

    Ref<PhotonRegionsHandler> regions = Object::Create("Regions")->Add<PhotonRegionsHandler>();
    int received = 0;
};

TEST_F(RegionPings, EveryRegionIsPingedInTheListsOrderAndOneThatDoesNotAnswerIsNotAvailable) {
    // The result list is shared by all handlers, so one left by an earlier test has to be cleared
    // before the case of no list can be seen.
    PhotonRegionsHandler::Regions().reset();
    EXPECT_FALSE(regions->IsAnyRegionAvailable());
    EXPECT_EQ(log.Count("There's no regionHandler. Forgot to Ping Regions?"), 1);
    // The client has not been started, so this ask finds no region handler. It must log that and
    // do no more.
    regions->PingRegions();
    EXPECT_EQ(log.Count("RegionHandler null? True ... Already pinging? False"), 1);

    regions->EventRegionsReceived.Subscribe(listener, [this] { ++received; });
    regions->StartClient();
    FramesUntilReceived(1);
    const auto& list = *PhotonRegionsHandler::Regions();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].region, "eu");
    EXPECT_EQ(list[1].region, "us");
    // A region that does not answer is given UNREACHED_MS as its latency, so anything below that
    // is a measured time.
    for (const RegionLatency& each : list) EXPECT_LT(each.latency, relay::RegionPing::UNREACHED_MS);
    EXPECT_TRUE(regions->IsAnyRegionAvailable());
    // A region exactly at the limit is still within it.
    const int nearest = std::min(list[0].latency, list[1].latency);
    // The limit is set from the measured time because real pings vary from run to run. If the
    // nearest took 3 ms, a limit of 3 accepts it and a limit of 2 refuses it.
    regions->maximumLatencyAllowed = nearest;
    EXPECT_TRUE(regions->IsAnyRegionAvailable());
    regions->maximumLatencyAllowed = nearest - 1;
    EXPECT_FALSE(regions->IsAnyRegionAvailable());
    // The default limit is put back because the message checked at the end of this test names it.
    regions->maximumLatencyAllowed = PhotonRegionsHandler::DEFAULT_MAXIMUM_LATENCY_ALLOWED;

    // Two asks within a second make one new ping, which no region answers.
    network.Cut("ann", 600);
    regions->PingRegions();
    regions->PingRegions();
    // The second ask is the one turned away: the first has already claimed the coming ping, even
    // though that ping starts only after a delay.
    EXPECT_EQ(log.Count("Already pinging? True"), 1);
    // Does the same as FramesUntilReceived for any condition, for steps that show in the log or in
    // the pinger's state and not in the number of results.
    const auto framesUntil = [this](const std::function<bool()>& done, std::string_view what) {
        WaitOnTheClock(
            [&] {
                if (!done()) Frame();
                return done();
            },
            10, what);
    };
    framesUntil([&] { return log.Count("Pinging Regions again... > could ping ? :True") == 1; }, "the new ping");
    EXPECT_EQ(log.Count("Pinging Regions again..."), 1);
    // Once the new ping has started, the next ask is taken again; a second later the pinger refuses it if still busy.
    regions->PingRegions();
    // The count is still 1, so this ask was accepted and not turned away like the second one
    // above.
    EXPECT_EQ(log.Count("Already pinging? True"), 1);
    FramesUntilReceived(2);
    // Waiting for the pinger to go idle as well means that the list read below is no longer being
    // filled.
    framesUntil([&] { return log.Count("Pinging Regions again...") == 2 && !regions->IsPinging(); }, "the last ask");
    for (const RegionLatency& each : *PhotonRegionsHandler::Regions()) {
        // A failed ping replaces the old latencies instead of keeping them, so regions that
        // answered earlier do not go on looking reachable.
        EXPECT_EQ(each.latency, relay::RegionPing::UNREACHED_MS);
    }
    EXPECT_FALSE(regions->IsAnyRegionAvailable());
    // The message names the limit in force, so the earlier refusal at nearest - 1 does not count
    // here.
    EXPECT_EQ(log.Count("they are above the maximum allowed of:600"), 1);
}

TEST(RegionsMock, TheEditorsTwoStandInResultsHoldTheSameRegionsInTheSameOrder) {
    const std::vector<RegionLatency> first = PhotonRegionsMock::Regions1();
    std::vector<int> latencies;
    for (const RegionLatency& each : PhotonRegionsMock::Regions2()) {
        // The number of latencies gathered so far is the position of the current region, so this
        // must come before the push below. A second list longer than the first makes at() throw.
        EXPECT_EQ(each.region, first.at(latencies.size()).region);
        latencies.push_back(each.latency);
    }
    EXPECT_THAT(latencies, ElementsAre(196, 286, 77, 301, 184, 281, 318, 187, 108, 318, 46, 178));
}

}  // namespace
}  // namespace tandor::test
