/*
 * Checks the answers that a player gets before entering a tournament: whether a fee is due,
 * whether the coins suffice and whether an old race is in the way. Each test prepares the sandbox,
 * calls Enter to load that state into the client, and then asks through Check or Pay. A state
 * changed in the sandbox after Enter is not loaded until the next Enter.
 */
#include "client/competition/be_tournament_manager.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using Verdict = CheckContinueWithTournamentData;

constexpr const char* AI_ARENA = "arena_01";
constexpr const char* PAID_ARENA = "arena_03";

class TournamentCheck : public SignedInJourney {
protected:
    TournamentCheck() { StartAs(player); }

    static Ref<BETournamentManager> Manager() { return ServiceLocator::Get<BETournamentManager>(); }

    // The arena is selected first, then the tournaments and balances are fetched, and it returns
    // once both have been answered.
    void Enter(const char* arenaId) {
        Backend()->SetArenaID(arenaId);
        AnswerOf<>([](auto done) { Backend()->GetActiveTournaments(done); });
        Await(Backend()->UpdateTokenBalances());
    }

    Verdict Check() {
        return std::get<0>(
            AnswerOf<const Verdict&>([](auto answer) { Manager()->CheckIfCanContinueWithTournament(answer); }));
    }

    /// Whether the player may go on, and whether the fee was paid.
    std::pair<bool, bool> Pay() {
        // The text in the middle of the answer is dropped; only the two flags are compared.
        const auto answer =
            AnswerOf<bool, const std::string&, bool>([](auto callback) { Manager()->PayFee(callback); });
        return {std::get<0>(answer), std::get<2>(answer)};
    }
};

TEST_F(TournamentCheck, WithoutATournamentTheBalanceDecides) {
    // A balance equal to the fee is enough: 50 passes in the paid arena and 49 does not. The arena
    // against the AI lets a player in with 0.
    const std::tuple<const char*, int, bool> cases[] = {
        {PAID_ARENA, 50, false}, {PAID_ARENA, 49, true}, {AI_ARENA, 0, false}};
    for (const auto& [arena, balance, isOutOfCoins] : cases) {
        sandbox.SetBalance(player.id, balance);
        Enter(arena);
        EXPECT_EQ(Check(), (Verdict{.needsToPayFee = true, .isOutOfCoins = isOutOfCoins})) << arena << " " << balance;
    }
    EXPECT_EQ(sandbox.CountRequests("getActiveRaceEndPoint"), 0);
}

TEST_F(TournamentCheck, ATrackThatIsNotListedForDownloadStillLetsTheCheckAnswer) {
    Enter(AI_ARENA);
    Backend()->TryGetArenaCatalog(AI_ARENA)->scene_name = "no-such-track";
    EXPECT_EQ(Check(), (Verdict{.needsToPayFee = true}));

    Backend()->TryGetArenaCatalog(AI_ARENA)->scene_name = "";
    EXPECT_EQ(Check(), (Verdict{.needsToPayFee = true}));
    driver.WaitForText("SceneKey for track:");
}

TEST_F(TournamentCheck, AStaleRaceAgainstTheAIIsClosed) {
    sandbox.AddRace(player.id, AI_ARENA, std::nullopt);
    Enter(AI_ARENA);

    // The fault is used up by one request. The first check fails to quit the race and reports it
    // as ongoing, the second quits it, and the third finds nothing left.
    sandbox.Fail("quitRaceEndpoint", Fault::Status(500));
    EXPECT_EQ(Check(), Verdict{.thereIsARaceOnGoing = true});
    EXPECT_EQ(Check(), Verdict{.raceWasQuit = true});
    EXPECT_EQ(Check(), Verdict{});
}

TEST_F(TournamentCheck, AnOpenRaceIsLeftAloneAgainstAPlayerAndInAnUnknownArena) {
    sandbox.AddRace(player.id, PAID_ARENA, std::nullopt);
    Enter(PAID_ARENA);
    EXPECT_EQ(Check(), Verdict{.thereIsARaceOnGoing = true});
    driver.WaitForText("your opponent is still in the race");

    // Without its catalogue entry the arena cannot be told to be one against the AI, so the race
    // is reported as ongoing and no request to quit is sent.
    Backend()->ArenasCatalog.erase(PAID_ARENA);
    EXPECT_EQ(Check(), Verdict{.thereIsARaceOnGoing = true});
    driver.WaitForText("there is no arena with id arena_03");
    EXPECT_EQ(sandbox.CountRequests("quitRaceEndpoint"), 0);
}

TEST_F(TournamentCheck, APaymentIsAnsweredHoweverItEnds) {
    Enter("no-such-arena");
    EXPECT_EQ(Pay(), std::pair(false, false));

    Enter(AI_ARENA);
    EXPECT_EQ(Pay(), std::pair(true, true));
    EXPECT_EQ(Check(), Verdict{});

    Enter("arena_02");
    // The payment goes through and the request for the tournament after it fails, so the player is
    // refused although the fee is paid.
    sandbox.Fail("getActiveTournamentEndPoint", Fault::Status(500));
    EXPECT_EQ(Pay(), std::pair(false, true));
}

}  // namespace
}  // namespace tandor::test
