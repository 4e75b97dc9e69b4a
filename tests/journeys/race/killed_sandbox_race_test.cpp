#include <memory>

#include "client/app/service_locator.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "sandbox/sandbox.h"
#include "tests/support/journey.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/peer/peer_process.h"
#include "tests/support/peer/scripted_racer.h"
#include "tests/support/sandbox_process.h"

namespace tandor::test {
namespace {

/// The sandbox is killed in the middle of a two-player race, as a crash would kill it, and started again on the same
/// ports: its relay, with the race's room and referee, is gone for good. The client in this process and the peer
/// program race each other over a clean link, in real time.
class SandboxKilledMidRace : public Journey {
protected:
    static constexpr const char* ARENA = "arena_02";
    /// Nobody waits longer than this for a race that nobody will end.
    static constexpr double LONGEST_WAIT_SECONDS = 60;

    SandboxKilledMidRace() { driver.realTime = true; }
};

TEST_F(SandboxKilledMidRace, BringsBothPlayersBackToTheMenuAndTheRestartSettlesTheRace) {
    const SandboxPlayer me = sandbox.AddPlayer("TestRacer");
    const SandboxPlayer other = sandbox.AddPlayer("PeerRacer");
    for (const SandboxPlayer& player : {me, other}) sandbox.StartTournament(player.id, ARENA);
    const int64_t myBalance = sandbox.Balance(me.id), otherBalance = sandbox.Balance(other.id);

    const std::string raceRoute = sandbox.Server().Routes().Named("getRaceEndPoint").path;
    SandboxProcess process{sandbox};
    PeerProcess peer{ScratchFolder() + "/peer",
                     sandbox.EnvironmentFile(),
                     {"--account", "local-2", "--arena", ARENA, "--until-menu", "300"}};
    Start();
    ScriptedRacer racer{driver};
    racer.SignIn("local-1");
    racer.EnterTheArena(ARENA);
    // The arena brings in a ghost for a player who waits long, so the two search together.
    driver.WaitUntil([&] { return peer.Output().find("Ticket created") != std::string::npos || peer.Ended(); },
                     "the peer's search", 180);
    racer.Search();
    racer.WaitForTheStart(180);
    racer.Race(20);
    ASSERT_EQ(racer.report.ends, 0);
    const std::string matchId = ServiceLocator::Get<MatchmakingService>()->MatchId();

    process.Kill();
    const double killedAt = clock.Seconds();
    driver.Wait(3);
    process.Start();
    // No room, and so no referee, came back with it: the restart has settled the race already.
    for (const SandboxPlayer& player : {me, other}) {
        const sandbox::Response race =
            sandbox.Send({.method = "POST",
                          .target = raceRoute,
                          .headers = {{"Cookie", player.cookie}, {"Content-Type", "application/json"}},
                          .body = R"({"playerId":")" + player.id + R"(","walletAddress":")" + player.walletAddress +
                                  R"(","raceId":")" + matchId + R"("})"});
        EXPECT_THAT(race.body, testing::HasSubstr(R"("status":"finished")")) << player.handle;
    }
    driver.WaitUntil(
        [&] {
            racer.Step();
            return ScriptedRacer::InTheMenu();
        },
        "the menu", LONGEST_WAIT_SECONDS + 5);
    EXPECT_LT(clock.Seconds() - killedAt, LONGEST_WAIT_SECONDS);
    driver.WaitUntil([&] { return peer.Ended(); }, "the peer to be back in its menu", LONGEST_WAIT_SECONDS + 5);
    EXPECT_LT(clock.Seconds() - killedAt, LONGEST_WAIT_SECONDS);
    EXPECT_EQ(peer.Status(), 0) << peer.Output();
    EXPECT_EQ(racer.report.ends, 0);

    Quit();
    process.HandBack();
    for (const SandboxPlayer& player : {me, other}) {
        SCOPED_TRACE(player.handle);
        const std::vector<SandboxRace> races = sandbox.Races(player.id);
        ASSERT_EQ(races.size(), 1u);
        EXPECT_EQ(races.back().status, "finished");
        EXPECT_EQ(races.back().result, "dnf");
        EXPECT_EQ(sandbox.Tournaments(player.id).back().dnf, 1);
    }
    EXPECT_EQ(sandbox.Balance(me.id), myBalance);
    EXPECT_EQ(sandbox.Balance(other.id), otherBalance);
    EXPECT_THAT(sandbox.Audit(), testing::IsEmpty());
}

}  // namespace
}  // namespace tandor::test
