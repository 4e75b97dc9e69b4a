/*
 * Runs the headless ghost inside the test process and checks how it queues, joins its match and
 * quits. The command line and the environment file are set before the start, while a fake relay
 * and faults in the sandbox steer what happens after it. One test follows the way to the room, two
 * cover the region pings and the end of the race, and two walk through tables of failures,
 * restarting the ghost for each case and expecting a failing exit status and one log line.
 */
#include <nlohmann/json.hpp>

#include "client/app/service_locator.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/ghost/game_manager_ghost_ai.h"
#include "client/race/race_dispatcher.h"
#include "client/startup/ghost/ghost_start_scene.h"
#include "platform/base/files.h"
#include "platform/engine/engine.h"
#include "simulation/model/events.h"
#include "tests/support/fake_relay.h"
#include "tests/support/journey.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/matchmaking_rival.h"

namespace tandor::test {
namespace {

using testing::IsEmpty;

/// The headless opponent in this process, signed in from its command line, over a relay that the test plays.
class Ghost : public Journey {
protected:
    Ghost() {
        // Only fills in the start options; the ghost itself starts later, so a test can still
        // change its arena.
        QueueIn("arena_02");

        // The test plays the relay, so the regions that the ghost pings itself must never answer.
        nlohmann::json environment = nlohmann::json::parse(ReadFile(sandbox.EnvironmentFile()).value());
        environment["RelayNameServer"] = "127.0.0.1:1";
        options.environmentFile = ScratchFolder() + "/environment.json";
        // The changed settings go into a copy in the scratch folder, which leaves the sandbox's
        // own file as it was for others who read it.
        WriteFileAtomically(options.environmentFile, environment.dump());
    }

    static constexpr const char* GHOST_ID = "ghost-0";

    /// The arena that the next start's command line names.
    void QueueIn(const std::string& arenaId) {
        const std::vector<std::string> words = {
            "tandor-ghost", "-tandorId", GHOST_ID, "-arenaId", arenaId, "-ghostAPIKey", sandbox.Setting("GhostApiKey")};
        // The words are captured by value because the scene is built at a later start, when this
        // function has long returned.
        options.startScene = [words](Object& scene) { BuildGhostStartScene(scene, words); };
    }

    /// Up to the point where it looks for a region to queue in. What `prepare` does to the relay and the sandbox is in
    /// place by then.
    void StartToRegions(const std::function<void()>& prepare = [] {}) {
        // The log spans all starts of a test, so only a count above the old one shows that this
        // start has signed in.
        const int before = log.Count("SetUpMatchmakingCallbacks");
        Start();
        relay.emplace();
        // Runs after the relay is made, because many of the callbacks reach into it.
        prepare();
        driver.WaitUntil([&] { return log.Count("SetUpMatchmakingCallbacks") > before; }, "the sign-in");
    }

    static std::optional<int> QuitStatus() { return Engine::Current().QuitStatus(); }

    // Made anew for each start, so the counters and joined rooms of one run do not leak into the
    // next.
    std::optional<FakeRelay> relay;
};

TEST_F(Ghost, QueuesInItsArenaAndTakesItsMatchToTheRoomWithoutAScreen) {
    MatchmakingRival rival{sandbox};
    // The rival queues first, so the ghost finds an opponent waiting when its own ticket comes in.
    rival.Queue();
    StartToRegions();
    driver.WaitUntil([this] { return !relay->room->joins.empty(); }, "the room");

    const std::string matchId = rival.Poll()["MatchId"].As<std::string>();
    // Matches the whole list, so a second join or a room under another name than the backend's
    // match id fails.
    EXPECT_THAT(relay->room->joins, testing::ElementsAre(matchId));
    ASSERT_EQ(relay->connection->connections.size(), 1u);
    const Connection& connection = relay->connection->connections[0];
    EXPECT_EQ(connection.userId, sandbox.Players().back().id);
    EXPECT_EQ(connection.region, "eu");
    EXPECT_EQ(connection.appId, sandbox.Setting("PhotonAppId"));
    // It measures the regions itself once signed in.
    EXPECT_EQ(relay->regions->starts, 1);
    EXPECT_FALSE(connection.checkHandler);
    EXPECT_TRUE(ServiceLocator::Get<GameManager>()->IsGhostAI());
    EXPECT_TRUE(ServiceLocator::Get<GameManager>()->IsMultiplayer());

    // It never asks for a ghost of its own, and nobody watches it load.
    EXPECT_EQ(sandbox.CountRequests("requestAGhostUrl"), 0);
    EXPECT_EQ(log.Count("[GameManagerGhostAI]::OnGameReadyToStart() => Player Count = 2 | IsMasterClient = True"), 1);
    EXPECT_FALSE(driver.Find(ClassName(typeid(RaceLoadingScreen))));
    EXPECT_THAT(sandbox.AnalyticsEvents(), IsEmpty());
}

TEST_F(Ghost, OnlyItsOwnDisconnectionLeavesItRunningAndTheRaceEndQuitsItCleanly) {
    StartToRegions();
    // The cause says that the client itself closed the connection. The step gives the ghost the
    // chance to quit wrongly before the status is read.
    relay->connection->EventClientDisconnected.Raise(DisconnectCause::DisconnectByClientLogic);
    driver.Step();
    EXPECT_EQ(QuitStatus(), std::nullopt);

    RaceDispatcher().On<sim::EventRaceEnded>().Raise(sim::EventRaceEnded{});
    // Read without a step in between, so the ghost must set its status while the event is being
    // raised.
    EXPECT_EQ(QuitStatus(), EXIT_SUCCESS);
}

TEST_F(Ghost, QueuesAsSoonAsTheSecondPingFindsARegionInReach) {
    StartToRegions([this] { relay->regions->available = false; });
    driver.WaitUntil([this] { return relay->regions->pings == 1; }, "the second ping");
    relay->regions->available = true;
    // The flag alone tells the ghost nothing; this event is its news that the regions have
    // changed.
    relay->regions->EventRegionsReceived.Raise();
    // Waiting only half the limit proves that the ghost queues on the news, not when its time for
    // the regions runs out.
    driver.WaitUntil([this] { return sandbox.CountRequests("createTicket") == 1; }, "the ticket",
                     GameManagerGhostAI::REGIONS_TIME_LIMIT_SECONDS / 2);
    EXPECT_EQ(QuitStatus(), std::nullopt);
}

TEST_F(Ghost, EveryWayOutOfTheMatchQuitsWithAFailure) {
    // `prepare` sets up the relay or the sandbox before the sign-in is awaited, and `cause`
    // strikes after it. A case that fails through its preparation alone leaves `cause` empty.
    const struct {
        std::string name;
        std::function<void()> prepare;
        std::function<void()> cause;
        std::string logged;
    } cases[] = {
        // First, while the queue holds no ticket of an earlier run.
        {"a refused connection",
         [this] {
             // The rival gives the ghost a match to take to the relay, where the connection is
             // then refused.
             MatchmakingRival{sandbox}.Queue();
             relay->connection->refuses = true;
         },
         [] {}, "The relay refused the connection"},
        {"a lost connection", [] {},
         [this] { relay->connection->EventClientDisconnected.Raise(DisconnectCause::Exception); },
         "There was an error connecting to our servers. DisconnectionCause:"},
        {"a time-out", [] {},
         [this] { relay->connection->EventClientDisconnected.Raise(DisconnectCause::ServerTimeout); },
         "There was a timeout."},
        {"a refused ticket", [this] { sandbox.Fail("createTicket", Fault::ErrorCode(9)); }, [] {},
         "There was an error during matchmaking: "},
        {"no region in reach", [this] { relay->regions->available = false; },
         [this] { EXPECT_EQ(relay->regions->pings, 1); }, "No region is within reach."},
        {"no region list", [] { PhotonRegionsHandler::Regions().reset(); }, [] {}, "No region list came in"},
        {"a queue that the backend cancels",
         [this] {
             sandbox.Fail(
                 "getTicket",
                 Fault::Reply(200, R"({"errorCode":0,"data":{"code":200,"status":"OK","data":)"
                                   R"({"TicketId":"t","Status":"Canceled","CancellationReasonString":"Requested"}}})"));
         },
         [] {}, "OnMatchmakingQueueCancelled()> Check previous logs."},
    };
    for (const auto& [name, prepare, cause, logged] : cases) {
        const int before = log.Count(logged);
        StartToRegions(prepare);
        cause();
        // Twice the limit leaves room for a case that uses up its whole time for the regions
        // before it quits.
        driver.WaitUntil([] { return QuitStatus().has_value(); }, name,
                         2 * GameManagerGhostAI::REGIONS_TIME_LIMIT_SECONDS);
        EXPECT_EQ(QuitStatus(), EXIT_FAILURE) << name;
        // One more than before, so a failure that is logged twice fails too.
        EXPECT_EQ(log.Count(logged), before + 1) << name;
        // The client quits before its relay is destroyed, and the faults are cleared last so that
        // the next case starts with a working sandbox.
        Quit();
        relay.reset();
        sandbox.ClearFaults();
    }
}

// The player who asked for the ghost waits for it: a ghost that cannot race must not keep the place.
TEST_F(Ghost, EveryFailureOnTheWayToTheQueueQuitsWithAFailure) {
    // `signInSent` tells whether the ghost gets as far as the sign-in request: an outdated version
    // must stop it before that, the other cases only after it.
    const struct {
        std::string name;
        std::function<void()> prepare;
        std::string logged;
        bool signInSent;
    } cases[] = {
        {"an outdated version",
         [this] {
             sandbox.Fail("minVersionUrl", Fault::Reply(200, R"({"errorCode":0,"data":{"version":"999.0.0"}})"));
         },
         "MinVersion is not reached.", false},
        {"a refused key", [this] { sandbox.Fail("signInEndPoint", Fault::ErrorCode(9)); },
         "Error: BE: signing message error: ", true},
        {"a refused login", [this] { sandbox.Fail("playerLoginEndPoint", Fault::ErrorCode(15, "dup")); },
         "Error: errorCode 15 - dup", true},
        {"an arena that the catalogue lacks", [this] { QueueIn("arena_99"); }, "Failed to match make", true},
    };
    for (const auto& [name, prepare, logged, signInSent] : cases) {
        sandbox.ForgetRequests();
        // Runs before the start, unlike in StartToRegions, because these failures strike during
        // start-up and the arena is part of the command line.
        prepare();
        const int before = log.Count(logged);
        Start();
        relay.emplace();
        // At once, and not only when its wait for the player's data runs out.
        driver.WaitUntil([] { return QuitStatus().has_value(); }, name,
                         GameManagerGhostAI::LOGIN_TIME_LIMIT_SECONDS / 2);
        EXPECT_EQ(QuitStatus(), EXIT_FAILURE) << name;
        EXPECT_EQ(log.Count(logged), before + 1) << name;
        EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), signInSent ? 1 : 0) << name;
        EXPECT_EQ(sandbox.CountRequests("createTicket"), 0) << name;
        Quit();
        relay.reset();
        sandbox.ClearFaults();
        // One case names another arena, so the command line is put back for whatever follows.
        QueueIn("arena_02");
    }
}

}  // namespace
}  // namespace tandor::test
