#include <algorithm>
#include <memory>

#include "client/race/relay/relay_settings.h"
#include "platform/relay/enet_network.h"
#include "simulation/model/commands.h"
#include "simulation/model/sim_game.h"
#include "tests/support/journey.h"
#include "tests/support/links/udp_link_proxy.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/peer/peer_process.h"
#include "tests/support/peer/scripted_racer.h"

namespace tandor::test {
namespace {

/// What goes wrong while the two race.
enum class Trouble { None, CutLink, KillPeer };

std::string PrintTo(Trouble trouble) {
    switch (trouble) {
        case Trouble::None: return "None";
        case Trouble::CutLink: return "CutLink";
        case Trouble::KillPeer: return "KillPeer";
    }
    return "?";
}

/// Two players race each other over the sandbox's relay and referee: the client in this process, and the peer program
/// in its own, each on a link of 150 ms round trip, 30 ms jitter and 5 % loss. Both play by script and in real time.
/// The arena has no ghosts, so the two can only be matched with each other.
class TwoPlayers : public Journey, public testing::WithParamInterface<Trouble> {
protected:
    static constexpr const char* ARENA = "arena_02";

    TwoPlayers() {
        driver.realTime = true;
        RelaySettings::UseNetwork(&link);
        sandbox.SetSeed("/arenas/1/ghostAfterSeconds", "null");
    }
    ~TwoPlayers() override {
        Quit();
        RelaySettings::UseNetwork(nullptr);
    }

    std::unique_ptr<PeerProcess> StartThePeer() {
        std::vector<std::string> arguments = {"--account", "local-2", "--arena", ARENA,  "--delay", "0.075",
                                              "--jitter",  "0.03",    "--loss",  "0.05", "--seed",  "7"};
        if (GetParam() == Trouble::CutLink) arguments.insert(arguments.end(), {"--cut-after", "10", "--cut-for", "10"});
        return std::make_unique<PeerProcess>(ScratchFolder() + "/peer", sandbox.EnvironmentFile(), arguments);
    }

    /// A racer whose player is gone goes on with its last input, and may still win. Stopped by the debug orders, which
    /// every machine and the referee obey, it leaves the race to this client.
    static void StopTheOtherRacer() {
        sim::SimGame& game = *ScriptedRacer::Game();
        const sim::PlayerSlot own = game.LocalPlayers().at(0);
        const auto slower = ToText(sim::DebugHelperCommand::DebugCommandType::DecreaseBotSpeed);
        // Each order takes a tenth of the racer's speed away.
        for (int order = 0; order < 10; ++order)
            EXPECT_TRUE(game.SendCommand(own, sim::DebugHelperCommand{slower, 1 - own.Index()}));
    }

    bool Settled(const SandboxPlayer& player) {
        const std::vector<SandboxRace> races = sandbox.Races(player.id);
        return !races.empty() && races.back().status == "finished";
    }

    /// What one side saw of the other, and of the end.
    void ExpectTheSameRace(const RaceReport& seer, const RaceReport& seen, const SandboxPlayer& other,
                           const std::string& winnerId) {
        SCOPED_TRACE(seer.playerId);
        EXPECT_EQ(seer.ends, 1);
        EXPECT_EQ(seer.winnerId, winnerId);
        EXPECT_TRUE(seer.resultsShown);
        EXPECT_EQ(seer.victoryShown, seer.playerId == winnerId);
        EXPECT_EQ(seer.podShown, seer.playerId == winnerId);
        EXPECT_EQ(seer.opponentId, other.id);
        EXPECT_EQ(seer.opponentHandle, other.handle);
        EXPECT_TRUE(seer.opponentMask);
        EXPECT_TRUE(seer.opponentDeckIcon);
        EXPECT_TRUE(seer.opponentRacerDrawn);
        EXPECT_EQ(seer.opponentRacer, seen.ownRacer);
        EXPECT_TRUE(seer.warned) << "No attack was warned of";
        EXPECT_GT(seer.cardsPlayed, 0);
        EXPECT_GT(seer.rollbacks, 0);
        EXPECT_EQ(seer.countdownsAfterGo, 0);
        EXPECT_EQ(seer.exceptions, 0);
    }

    std::unique_ptr<relay::Network> udp = relay::MakeEnetNetwork();
    relay::UdpLinkProxy link{*udp, {.delaySeconds = 0.075, .jitterSeconds = 0.03, .loss = 0.05, .seed = 9}};
    std::optional<ScriptedRacer> racer;
};

TEST_P(TwoPlayers, RaceEachOtherToTheRefereesVerdict) {
    const SandboxPlayer me = sandbox.AddPlayer("TestRacer");
    const SandboxPlayer other = sandbox.AddPlayer("PeerRacer");
    for (const SandboxPlayer& player : {me, other}) sandbox.StartTournament(player.id, ARENA);
    const std::size_t myPodsBefore = sandbox.Pods(me.id).size(), otherPodsBefore = sandbox.Pods(other.id).size();

    const std::unique_ptr<PeerProcess> peer = StartThePeer();
    Start();
    racer.emplace(driver);
    racer->SignIn("local-1");
    racer->EnterTheArena(ARENA);
    racer->Search();
    racer->WaitForTheStart(180);
    const int joins = sandbox.CountRequests("joinRaceEndPoint");

    if (GetParam() == Trouble::KillPeer) {
        racer->Race(10);
        peer->Kill();
        StopTheOtherRacer();
    }
    racer->RaceToTheEnd(400);
    driver.WaitUntil(
        [&] {
            racer->Step(false);
            return peer->Ended();
        },
        "the peer to end", 180);
    driver.WaitUntil([&] { return Settled(me) && Settled(other); }, "the verdict", 60);

    const RaceReport& mine = racer->report;
    const std::optional<RaceReport> theirs = peer->Report();
    const std::string winnerId = mine.winnerId;
    const bool won = winnerId == me.id;
    ASSERT_TRUE(won || winnerId == other.id) << winnerId;
    EXPECT_EQ(log.Count(" ends, won by "), 1);
    EXPECT_EQ(log.Count(" ends, won by " + winnerId), 1);
    EXPECT_EQ(log.Count("has another frame at tick"), 0);
    EXPECT_EQ(log.Count("EndGameByCheat"), 0);
    // A rejoined client goes through the race again from its start, but reports nothing that it had reported before.
    EXPECT_EQ(log.Count("too late to compare"), 0);
    EXPECT_EQ(log.Count("which no client reports"), 0);
    EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), joins);
    EXPECT_EQ(joins, 2) << "Each racer joins once";
    for (const auto& [player, podsBefore] : {std::pair{me, myPodsBefore}, std::pair{other, otherPodsBefore}}) {
        SCOPED_TRACE(player.handle);
        const bool winner = player.id == winnerId;
        EXPECT_EQ(sandbox.Races(player.id).back().result, winner ? "won" : "lost");
        const std::vector<SandboxTournament> tournaments = sandbox.Tournaments(player.id);
        ASSERT_FALSE(tournaments.empty());
        EXPECT_EQ(tournaments.back().wins, winner ? 1 : 0);
        EXPECT_EQ(tournaments.back().losses, winner ? 0 : 1);
        EXPECT_EQ(sandbox.Pods(player.id).size(), podsBefore + (winner ? 1 : 0));
    }

    // On this link a batch of final ticks that is lost several times in a row holds a client for a few doubling
    // retransmissions. The first waits a round trip and four times its variation, both of which a busy machine
    // stretches, so three losses in a row can hold a client for seconds, and a longer run for as long as the relay
    // takes to give a silent link up. A race with no trouble is held to no stall that long; that the relay waits for
    // nobody is shown on a clean link by its own tests.
    const int longestSmoothStallMs = static_cast<int>(relay::LINK_TIMEOUT_SECONDS * 1000);
    if (GetParam() == Trouble::None) EXPECT_LT(mine.longestStallMs, longestSmoothStallMs);

    if (GetParam() == Trouble::KillPeer) {
        EXPECT_TRUE(won);
        EXPECT_FALSE(peer->Status());
        EXPECT_EQ(mine.ends, 1);
        EXPECT_TRUE(mine.victoryShown);
        EXPECT_TRUE(mine.podShown);
        EXPECT_EQ(mine.countdownsAfterGo, 0);
        return;
    }

    const std::string output = peer->Output();
    ASSERT_EQ(peer->Status(), 0) << output;
    ASSERT_TRUE(theirs) << output;
    ExpectTheSameRace(mine, *theirs, other, winnerId);
    ExpectTheSameRace(*theirs, mine, me, winnerId);
    EXPECT_NE(mine.slot, theirs->slot);
    if (GetParam() == Trouble::None) EXPECT_LT(theirs->longestStallMs, longestSmoothStallMs);

    int compared = 0;
    std::vector<int> differ;
    for (const auto& [tick, checksum] : mine.checksums) {
        const auto seen = theirs->checksums.find(tick);
        if (seen == theirs->checksums.end()) continue;
        ++compared;
        if (seen->second != checksum) differ.push_back(tick);
    }
    EXPECT_GE(compared, 60) << "Of " << mine.checksums.size() << " and " << theirs->checksums.size();
    EXPECT_THAT(differ, testing::IsEmpty()) << "The two frames differ at these ticks";

    if (GetParam() == Trouble::CutLink) {
        EXPECT_TRUE(theirs->cut);
        EXPECT_GT(theirs->longestStallMs, 8000) << "The cut did not stop the peer";
        EXPECT_EQ(theirs->slotAfterCut, theirs->slot);
        EXPECT_TRUE(theirs->handAfterCut);
        EXPECT_TRUE(theirs->controlsAfterCut);
    }
}

INSTANTIATE_TEST_SUITE_P(, TwoPlayers, testing::Values(Trouble::None, Trouble::CutLink, Trouble::KillPeer),
                         [](const auto& info) { return PrintTo(info.param); });

}  // namespace
}  // namespace tandor::test
