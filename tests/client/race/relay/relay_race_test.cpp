#include <cmath>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/time.h"
#include "platform/engine/http/http.h"
#include "platform/relay/relay_tick_source.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_game.h"
#include "simulation/rules/system_setup.h"
#include "tests/client/race/relay/relay_race_fixture.h"

namespace tandor::test {
namespace {

using sim::PlayerSlot;

constexpr PlayerSlot FIRST = PlayerSlot::FromIndex(0);
constexpr PlayerSlot SECOND = PlayerSlot::FromIndex(1);

class RelayRace : public RelayRaceFixture {
protected:
    RelayRace() {
        RaceDispatcher().On<sim::EventCountdownChanged>().Subscribe(
            listener, [this](const sim::EventCountdownChanged&) { ++countdowns; });
        starter->OnGameStartFromReconnection.Subscribe(listener, [this] { ++rejoinStarts; });
    }

    static std::string PlayerIn(const sim::SimGame& game, PlayerSlot slot) {
        const sim::RuntimePlayer* record = game.Verified().GetPlayerData(slot);
        return record ? record->playfabId.value_or("") : "";
    }

    int countdowns = 0;
    int rejoinStarts = 0;
};

TEST_F(RelayRace, TheMastersStartMarksTheRoomAndBothRaceTheSameRecords) {
    JoinMatch();
    StartBob();
    starter->StartGame(false);
    EXPECT_TRUE(starter->IsStarting());
    RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    ASSERT_TRUE(bob->source->Start(ServiceLocator::Get<sim::RuntimeConfig>()->ToByteArray()));
    Race(5);

    const relay::RoomState& joined = *Client().CurrentRoom();
    EXPECT_EQ(joined.properties.at("STARTED"), relay::PropertyValue{true});
    EXPECT_FALSE(joined.isVisible);
    EXPECT_EQ(PlayersRefContainer::MainPlayerRef(), FIRST);
    EXPECT_EQ(bob->source->Slot(), SECOND);
    ASSERT_TRUE(bob->game);
    for (const sim::SimGame* game : {&Ann(), bob->game.get()}) {
        EXPECT_EQ(PlayerIn(*game, FIRST), "ann-id");
        EXPECT_EQ(PlayerIn(*game, SECOND), "bob-id");
        EXPECT_GT(game->Verified().Number(), 4 * 60);
    }
    EXPECT_TRUE(SameVerifiedFrame());
    EXPECT_EQ(Ann().Verified().Config().Seed, StartSimulationService::StringHash(""));
    ASSERT_TRUE(starter->relayLink);
    EXPECT_TRUE(starter->relayLink->IsConnected());
    EXPECT_EQ(starter->relayLink->CloudRegion(), "eu");
}

// The race scene shuts its runner down on its way to the menu; the player then leaves the match's room for good.
TEST_F(RelayRace, AStoppedRaceEndsTheConnectionAndLeavesTheRoom) {
    ASSERT_TRUE(StartBothRaces());
    Race(3);
    std::vector<DisconnectCause> causes;
    connection->EventClientDisconnected.Subscribe(listener, [&](DisconnectCause cause) { causes.push_back(cause); });
    int lost = 0;
    reconnection->ConnectionLost.Subscribe(listener, [&] { ++lost; });
    bob->probe.Heard();

    SimRunner::ShutdownAll();
    Race(1);
    EXPECT_FALSE(SimRunner::Default());
    EXPECT_EQ(Client().State(), relay::ClientState::Disconnected);
    EXPECT_THAT(causes, testing::ElementsAre(DisconnectCause::DisconnectByClientLogic));
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(log.Count("Trying to reconnect"), 0);
    EXPECT_THAT(bob->probe.Heard(), testing::Contains(testing::EndsWith(" ann-id")));

    // The next match starts over on a new client.
    JoinMatch("match-2");
    EXPECT_EQ(Client().CurrentRoom()->name, "match-2");
}

// Only the room's master marks the room started and hides it; the others start their own race and nothing more.
TEST_F(RelayRace, ANonMastersStartLeavesTheRoomAsItIs) {
    members.push_back(std::make_unique<relay::test::ClientProbe>(network.Host("bob"), "bob-id"));
    relay::RelayClient& bobClient = members.back()->client;
    relay::ClientSettings settings = RelaySettings::Project();
    settings.fixedRegion = "eu";
    bobClient.ConnectUsingSettings(settings);
    FramesUntil([&] { return bobClient.State() == relay::ClientState::ConnectedToMaster; }, "Bob at the master");
    bobClient.OpJoinOrCreateRoom(PhotonRoomService::GetEnterRoomParams(
        MATCH, ServiceLocator::Get<sim::RuntimeConfig>()->Map.Id, RelaySettings::Project()));
    FramesUntil([&] { return bobClient.InRoom(); }, "Bob's room");
    JoinMatch();
    ASSERT_NE(Client().CurrentRoom()->masterActorNumber, Client().LocalActorNumber());

    starter->StartGame(false);
    RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    Race(1);
    for (const relay::RoomState* seen : {Client().CurrentRoom(), bobClient.CurrentRoom()}) {
        EXPECT_FALSE(seen->properties.contains("STARTED"));
        EXPECT_TRUE(seen->isVisible);
    }
}

TEST_F(RelayRace, ACutOfTenSecondsRegainsTheSlotWithoutASecondCountdownOrBackendJoin) {
    ASSERT_TRUE(StartBothRaces());
    Race(15);
    const int heardCountdowns = countdowns;
    EXPECT_GT(heardCountdowns, 0);

    server.On("/health", {});
    network.Cut("ann", 10);
    RaceUntil([] { return !SimRunner::Default(); }, "the race to stop", relay::LINK_TIMEOUT_SECONDS + 1);
    const int lastVerified = *SimRunner::LastVerifiedTick();
    EXPECT_EQ(log.Count("Trying to reconnect"), 1);
    const int bobBefore = bob->game->Verified().Number();
    RaceUntil([] { return SimRunner::Default() && Ann().Verified().Number() > 0; }, "the race back", 15);
    EXPECT_GT(bob->game->Verified().Number(), bobBefore + 60);

    // The same slot, and the whole race caught up, with nothing heard twice.
    EXPECT_TRUE(starter->FromReconnection);
    EXPECT_EQ(rejoinStarts, 1);
    EXPECT_EQ(Ann().LocalPlayers(), std::vector{FIRST});
    Race(2);
    EXPECT_GE(Ann().Verified().Number(), bob->game->Verified().Number() - 30);
    EXPECT_GT(Ann().Verified().Number(), lastVerified);
    EXPECT_EQ(countdowns, heardCountdowns);
    EXPECT_EQ(PlayerIn(Ann(), FIRST), "ann-id");
    EXPECT_TRUE(SameVerifiedFrame());
    EXPECT_EQ(server.Requests("/race/v1/get-race").size(), 1u);
    EXPECT_TRUE(server.Requests("/race/v1/join-race").empty());
}

// The link goes before this client's race had verified a tick, or before it ran at all: the record that its first
// session never sent must come from the session of the rejoin, or the race waits for this player for ever.
enum class EarlyDrop { BeforeTheRunner, BeforeTheFirstUpdate, BeforeTheRunnerAfterAnEarlierRace };

class RelayRaceEarlyDrop : public RelayRace, public testing::WithParamInterface<EarlyDrop> {};

TEST_P(RelayRaceEarlyDrop, TheRejoinSendsTheRecordThatTheFirstSessionNeverSent) {
    if (GetParam() == EarlyDrop::BeforeTheRunnerAfterAnEarlierRace) {
        // The race before leaves its last verified tick behind, which is no part of this match.
        JoinMatch("match-0");
        starter->StartGame(false);
        RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
        Race(8);
        SimRunner::ShutdownAll(/*immediate=*/true);
        ASSERT_GT(SimRunner::LastVerifiedTick().value_or(0), 7 * 60);
        connection->Disconnect();
        Race(1);
    }
    JoinMatch();
    StartBob();
    starter->StartGame(false);
    server.On("/health", {});
    if (GetParam() == EarlyDrop::BeforeTheFirstUpdate) {
        RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
        ASSERT_EQ(Ann().Verified().Number(), 0);
        network.Cut("ann", 10);
    } else {
        // The server adopts the start, but its answer never reaches this client.
        network.Cut("ann", 10);
        Race(1);
        ASSERT_FALSE(SimRunner::Default());
    }
    bob->source->Start(ServiceLocator::Get<sim::RuntimeConfig>()->ToByteArray());
    RaceUntil([this] { return log.Count("Trying to reconnect") == 1; }, "the reconnection",
              relay::LINK_TIMEOUT_SECONDS + 2);
    RaceUntil([] { return SimRunner::Default() && Ann().Verified().Number() > 0; }, "the race back", 15);
    Race(3);

    // A game that had not started here is started as any other: its record, its backend join and its intro.
    const bool hadStarted = GetParam() == EarlyDrop::BeforeTheFirstUpdate;
    EXPECT_EQ(starter->FromReconnection, hadStarted);
    EXPECT_EQ(rejoinStarts, hadStarted ? 1 : 0);
    EXPECT_EQ(log.Count("Game already running"), 1);
    EXPECT_EQ(Client().CurrentRoom()->name, MATCH);
    EXPECT_EQ(Ann().LocalPlayers(), std::vector{FIRST});
    EXPECT_GE(Ann().Verified().Number(), bob->game->Verified().Number() - 30);
    EXPECT_EQ(PlayerIn(Ann(), FIRST), "ann-id");
    EXPECT_EQ(PlayerIn(*bob->game, FIRST), "ann-id");
    // Both records in, the race counts down, and this client hears it: nothing of it was taken as heard before.
    EXPECT_GT(countdowns, 0);
    EXPECT_TRUE(SameVerifiedFrame());
}

INSTANTIATE_TEST_SUITE_P(Drops, RelayRaceEarlyDrop,
                         testing::Values(EarlyDrop::BeforeTheRunner, EarlyDrop::BeforeTheFirstUpdate,
                                         EarlyDrop::BeforeTheRunnerAfterAnEarlierRace));

// In production the racers' frames are not compared: the race reports no checksums to the room.
class RelayRaceInEnvironment : public RelayRace, public testing::WithParamInterface<EnvironmentKind> {};

TEST_P(RelayRaceInEnvironment, ReportsChecksumsOnlyBelowProduction) {
    environment->SetEnvironment({.Environment = GetParam(),
                                 .ApiUrl = server.Url("/"),
                                 .CdnUrl = server.Url("/content/"),
                                 .BaseUrl = server.Url()});
    gameManager->AllowSimulationChecksumInterval();
    ASSERT_TRUE(StartBothRaces());
    Race(5);

    ASSERT_GT(Ann().Verified().Number(), 4 * sim::Session::CHECKSUM_INTERVAL);
    if (GetParam() == EnvironmentKind::PROD) {
        EXPECT_FALSE(gameManager->ChecksumsEnabled());
        EXPECT_EQ(log.Count("Simulation checksum interval: 0"), 1);
        EXPECT_EQ(checksumsOfAnn, 0);
    } else {
        EXPECT_TRUE(gameManager->ChecksumsEnabled());
        EXPECT_GE(checksumsOfAnn, 4);
        EXPECT_TRUE(SameVerifiedFrame());
    }
    // The race goes on all the same.
    EXPECT_EQ(PlayerIn(Ann(), SECOND), "bob-id");
    EXPECT_GT(bob->game->Verified().Number(), 4 * sim::Session::CHECKSUM_INTERVAL);
}

INSTANTIATE_TEST_SUITE_P(Environments, RelayRaceInEnvironment,
                         testing::Values(EnvironmentKind::DEV, EnvironmentKind::PROD));

TEST_F(RelayRace, AStartThatTheRoomAnswersTooLateIsGivenUp) {
    JoinMatch();
    // Twelve seconds there and back, past the start's time limit.
    network.SetConditions("ann", {.delaySeconds = 6});
    starter->StartGame(false);
    Race(StartSimulationService::START_TIMEOUT_SECONDS - 0.5);
    EXPECT_TRUE(starter->IsStarting());
    Race(1);
    EXPECT_FALSE(starter->IsStarting()) << "The loading would wait for ever.";
    Race(4);
    EXPECT_FALSE(SimRunner::Default()) << "The late answer started a race that had been given up.";
}

TEST_F(RelayRace, ARejoinStartsNoRaceThatThisClientHadNotStarted) {
    JoinMatch();
    StartBob();
    Client().OpSetRoomProperties({{"STARTED", true}});
    Race(0.5);
    ASSERT_TRUE(Client().CurrentRoom()->properties.contains("STARTED"));

    server.On("/health", {});
    network.Cut("ann", 10);
    RaceUntil([this] { return log.Count("Trying to reconnect") == 1; }, "the reconnection",
              relay::LINK_TIMEOUT_SECONDS + 1);
    RaceUntil([this] { return Client().InRoom(); }, "the room", 15);
    Race(1);
    EXPECT_EQ(Client().LocalActorNumber(), 1);
    EXPECT_EQ(log.Count("Game already running"), 0);
    EXPECT_FALSE(SimRunner::Default());
    EXPECT_FALSE(starter->IsStarting());
}

TEST_F(RelayRace, TheWayBackIsTheRoomOfThisMatchNotThatOfTheRaceBefore) {
    JoinMatch();
    StartBob();
    starter->StartGame(false);
    RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    Race(1);
    SimRunner::ShutdownAll(/*immediate=*/true);
    connection->Disconnect();
    Race(1);
    bob->probe.Heard();

    // The next match's room is joined, and its race not started yet, when the link goes for longer than the room
    // keeps an inactive player: the rejoin finds nobody, and the plain join must be of this match's room.
    JoinMatch("match-2");
    server.On("/health", {});
    network.Cut("ann", 50);
    RaceUntil([this] { return log.Count("Trying to reconnect") > 0; }, "the reconnection",
              relay::LINK_TIMEOUT_SECONDS + 1);
    RaceUntil([this] { return Client().InRoom(); }, "the room", 120);
    EXPECT_EQ(Client().CurrentRoom()->name, "match-2");
    Race(1);
    EXPECT_THAT(bob->probe.Heard(), testing::Not(testing::Contains("entered ann-id")));
    EXPECT_FALSE(SimRunner::Default());
}

TEST_F(RelayRace, WithoutInternetTheRaceIsLostAfterTenChecksAndLeft) {
    JoinMatch();
    StartBob();
    starter->StartGame(false);
    RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    int lost = 0, left = 0;
    reconnection->ConnectionLost.Subscribe(listener, [&] { ++lost; });
    reconnection->MatchLostOutsideRace.Subscribe(listener, [&] { ++left; });

    server.On("/health", {.status = 503});
    network.Cut("ann", 3600);
    RaceUntil([] { return !SimRunner::Default(); }, "the race to stop", relay::LINK_TIMEOUT_SECONDS + 1);
    // The pauses between the checks double from 1 s to 512 s.
    for (int frame = 0; frame < 4000 && lost < 10; ++frame) {
        Http::WaitForReplies(0.01);
        clock.Advance(Time::MAX_DELTA);
        engine->Step();
    }
    EXPECT_EQ(lost, 10);
    EXPECT_LT(clock.Seconds(), 1100);
    EXPECT_EQ(log.Count("No internet after 10 checks."), 0);
    for (int frame = 0; frame < 2000 && log.Count("No internet after 10 checks.") == 0; ++frame) {
        clock.Advance(Time::MAX_DELTA);
        engine->Step();
    }
    EXPECT_EQ(log.Count("No internet after 10 checks."), 1);
    EXPECT_EQ(log.Count("ReturnToMenu()"), 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(lost, 10);
    EXPECT_FALSE(SimRunner::Default());
    EXPECT_TRUE(server.Requests("/race/v1/get-race").empty());
}

TEST_F(RelayRace, ARelayThatIsGoneForGoodIsGivenUpWhileTheInternetIsThere) {
    JoinMatch();
    StartBob();
    starter->StartGame(false);
    RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    int left = 0;
    reconnection->MatchLostOutsideRace.Subscribe(listener, [&] { ++left; });

    // The backend still knows the race, since only the lost relay could have settled it.
    server.On("/health", {});
    network.Cut("ann", 3600);
    RaceUntil([this] { return log.Count("ReturnToMenu()") > 0; }, "the way back to the menu",
              (relay::LINK_TIMEOUT_SECONDS + 2) * (PhotonReconnectionService::MAX_RECOVERY_ATTEMPTS + 1));
    EXPECT_EQ(log.Count("ReturnToMenu()"), 1);
    EXPECT_EQ(log.Count("Trying to reconnect"), PhotonReconnectionService::MAX_RECOVERY_ATTEMPTS);
    EXPECT_FALSE(SimRunner::Default());
    Race(30);
    EXPECT_EQ(log.Count("ReturnToMenu()"), 1);
    EXPECT_EQ(left, 1);
}

// Somebody keeps the old link alive at the relay, which takes user ids on trust and so hands no live place over: it
// refuses the rejoin with a code that the client does not act on. The next tries come at the times of the internet
// checks, and once those are all spent the race is given up.
TEST_F(RelayRace, ARejoinThatTheRoomRefusesIsTriedOnItsScheduleAndThenGivenUp) {
    ASSERT_TRUE(StartBothRaces());
    Race(5);
    int left = 0;
    reconnection->MatchLostOutsideRace.Subscribe(listener, [&] { ++left; });
    std::vector<std::pair<int, double>> refusals;
    room->EventJoinRoomFailed.Subscribe(listener,
                                        [&](std::int16_t code) { refusals.emplace_back(code, clock.Seconds()); });

    server.On("/health", {});
    network.StrandFarEnds("ann");
    RaceUntil([this] { return log.Count("Trying to reconnect") > 0; }, "the reconnection", 1);
    const double droppedAt = clock.Seconds();
    // Bob's race is not what this is about, and minutes of it take long.
    bob->game.reset();
    RaceUntil([&] { return left > 0; }, "the way back to the menu", 1100);

    ASSERT_EQ(refusals.size(), static_cast<std::size_t>(PhotonReconnectionService::MAX_INTERNET_CHECKS));
    for (std::size_t each = 0; each < refusals.size(); ++each) {
        SCOPED_TRACE(each);
        EXPECT_EQ(refusals[each].first, relay::error_code::USER_STILL_ACTIVE);
        // 0, 1, 3, 7 ... 511 s after the first.
        EXPECT_NEAR(refusals[each].second - refusals[0].second, std::exp2(static_cast<double>(each)) - 1, 0.5);
    }
    EXPECT_LT(clock.Seconds() - droppedAt, 520);
    EXPECT_EQ(log.Count("ReturnToMenu()"), 1);
    EXPECT_EQ(log.Count("Trying to reconnect"), 1);
    EXPECT_EQ(server.Requests("/race/v1/get-race").size(), refusals.size());
    EXPECT_FALSE(SimRunner::Default());
    Race(30);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(refusals.size(), static_cast<std::size_t>(PhotonReconnectionService::MAX_INTERNET_CHECKS));
}

TEST_F(RelayRace, ALinkThatDropsWhileTheBackendIsAskedLeavesOneTryUnderWay) {
    ASSERT_TRUE(StartBothRaces());
    Race(5);
    int left = 0;
    reconnection->MatchLostOutsideRace.Subscribe(listener, [&] { ++left; });
    int refusals = 0;
    room->EventJoinRoomFailed.Subscribe(listener, [&](std::int16_t) { ++refusals; });

    server.On("/health", {});
    network.StrandFarEnds("ann");
    RaceUntil([&] { return refusals > 0; }, "the first refusal", 60);
    bob->game.reset();
    // The next try asks the backend, which keeps its answer until the client's link to the master server is gone.
    const std::string running = R"({"errorCode":0,"data":{"status":"in_progress"}})";
    const std::size_t asked = server.Requests("/race/v1/get-race").size();
    server.On("/race/v1/get-race", {.body = running, .fault = ScriptedReply::Fault::Hold});
    RaceUntil([&] { return server.Requests("/race/v1/get-race").size() > asked; }, "the backend asked", 30);
    network.Cut("ann", relay::LINK_TIMEOUT_SECONDS + 2);
    RaceUntil([&] { return log.Count("Trying to reconnect") > 1; }, "the second drop", 30);
    RaceUntil([&] { return server.Requests("/race/v1/get-race").size() > asked + 1; }, "the backend asked again", 30);

    server.On("/race/v1/get-race", {.body = running});
    server.ReleaseHeldReplies();
    Race(5);
    // Only the try of the link that is still there goes on; the other one's answer comes to nothing.
    EXPECT_EQ(log.Count("ConnectUsingSettings failed"), 0);
    EXPECT_EQ(log.Count("ReturnToMenu()"), 0);
    EXPECT_EQ(left, 0);
}

TEST_F(RelayRace, OnlyTheServerMayEndTheGame) {
    JoinMatch();
    starter->OnEvent(111, 2);
    starter->OnEvent(112, 2);
    EXPECT_EQ(log.Count("EndGameByCheat"), 0);

    pendingEvent = 111;
    Race(0.5);
    EXPECT_EQ(log.Count("Received PhotonEventCode.EndGameByCheat from the plugin"), 1);
}

TEST_F(RelayRace, TheSeedIsAHashOfTheMatchId) {
    EXPECT_EQ(StartSimulationService::StringHash(""), 371857150);
    EXPECT_EQ(StartSimulationService::StringHash("abc"), 1099313834);
    EXPECT_EQ(StartSimulationService::StringHash("match-1"), StartSimulationService::StringHash("match-1"));
    EXPECT_NE(StartSimulationService::StringHash("match-1"), StartSimulationService::StringHash("match-2"));
}

TEST_F(RelayRace, ARoomWithoutAMapIsLeft) {
    connection->ConnectToMaster("ann-id", "Ann", "eu", "app", false);
    FramesUntil([this] { return Client().State() == relay::ClientState::ConnectedToMaster; }, "the master");
    Client().OpJoinOrCreateRoom({.roomName = MATCH, .options = {.maxPlayers = 6}});
    FramesUntil([this] { return Client().InRoom(); }, "the room");
    starter->StartGame(false);
    EXPECT_EQ(log.Count("Failed to read the map guid during start"), 1);
    Frames(0.2);
    EXPECT_EQ(Client().State(), relay::ClientState::Disconnected);
    EXPECT_FALSE(SimRunner::Default());
}

}  // namespace
}  // namespace tandor::test
