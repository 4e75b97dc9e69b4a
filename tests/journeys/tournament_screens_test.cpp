/*
 * Opens the results screen and the popup for ending a run on top of a run prepared in the sandbox,
 * and checks their texts, buttons and requests. StartWithRun stores the run and its races, signs
 * the player in and loads the run into the client, so a test begins as if a race had just ended.
 * Faults then delay or refuse single requests to show the states in between. Whether a run is
 * really over is read from the sandbox, not from the client.
 */
#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/app/service_locator.h"
#include "client/lobby/tournament/end_tournament_confirmation_popup.h"
#include "client/lobby/tournament/tournament_results_screen.h"
#include "client/race/game_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/text.h"
#include "tests/support/run_dots.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

constexpr const char* PAID_ARENA = "arena_03";

class TournamentScreens : public SignedInJourney {
protected:
    /// Signs in with the run selected, as it is after a race.
    void StartWithRun(const std::vector<std::optional<RaceResult>>& races) {
        // The run and its races have to exist before the sign-in, which loads the player's state.
        // An entry without a result stands for a race still open.
        const std::string runId = sandbox.StartTournament(player.id, PAID_ARENA);
        for (const auto& result : races) sandbox.AddRace(player.id, PAID_ARENA, result);
        StartAs(player);
        Backend()->SetArenaID(PAID_ARENA);
        AnswerOf<>([&](Callback<> done) { Backend()->GetTournamentById(runId, PAID_ARENA, done); });
        // The requests of the setup are dropped, so that the tests count only what their screen
        // sends.
        sandbox.ForgetRequests();
    }

    bool IsRunFinished() { return sandbox.Tournaments(player.id).at(0).finished; }
};

TEST_F(TournamentScreens, AWonRunAsksForItsPodOnceASecondUntilItHasIt) {
    StartWithRun({RaceResult::Won, RaceResult::Lost, RaceResult::Won, RaceResult::Won});
    // The run was loaded with its reward. Taking the reward away makes the screen ask for it, and
    // the lasting error keeps it asking.
    Backend()->TournamentsData.GetTournamentByArenaId(PAID_ARENA)->rewardPackage.reset();
    sandbox.Fail("getTournamentEndPoint", Fault::ErrorCode(7).Always());
    TandorScreenManager::Open<TournamentResultsScreen>();
    driver.WaitForText("Preparing your pod");
    driver.Wait(3.5);
    // At one request a second, 3.5 seconds hold three, plus one more if the screen asks as soon as
    // it opens. A request each frame would go far over 4.
    EXPECT_THAT(sandbox.CountRequests("getTournamentEndPoint"), testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_TRUE(driver.Shows("Preparing your pod"));

    sandbox.ClearFaults();
    driver.WaitForText("VEXEL POD");
    EXPECT_EQ(driver.TextOf("Position"), "1ST");
    EXPECT_TRUE(driver.Shows("TOURNAMENT WON"));
    EXPECT_FALSE(driver.Shows("RUN OVER"));
    // The pod's rarity, in upper case, in its colour and with its icon.
    const std::string rarity =
        Backend()->TournamentsData.GetTournamentByArenaId(PAID_ARENA)->rewardPackage->supplyPodRarity;
    // If the rarity were in upper case already, the comparison below could not show that the
    // screen converts it.
    ASSERT_NE(ToUpper(rarity), rarity);
    const auto screen = driver.Find("TournamentResultsScreen")->Get<TournamentResultsScreen>();
    EXPECT_EQ(screen->rewardRarityText->Text(), ToUpper(rarity));
    EXPECT_EQ(screen->rewardRarityText->color, VexelPodDatabaseSettings::GetColorByRarity(rarity));
    EXPECT_EQ(screen->rewardRaritySprite->sprite, VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(rarity));
    // Two missing icons would be equal as well, so the icon must also exist.
    EXPECT_TRUE(screen->rewardRaritySprite->sprite);
    EXPECT_EQ(LitDots(driver, "TournamentResultsScreen/WinsAndLosses"), (RunDots{.wins = 3, .losses = 1}));
    Shot("TournamentResultsScreen");
    driver.TapWhenReady("COLLECT");
    WaitForLobby();
}

TEST_F(TournamentScreens, ALostRunHasNoReward) {
    StartWithRun({RaceResult::Won, RaceResult::Lost, RaceResult::NotFinished});
    TandorScreenManager::Open<TournamentResultsScreen>();
    driver.WaitForText("2ND");
    // The race that was not finished counts as a loss, which makes two with the lost one.
    EXPECT_EQ(LitDots(driver, "TournamentResultsScreen/WinsAndLosses"), (RunDots{.wins = 1, .losses = 2}));
    Shot("TournamentResultsScreen.Lost");
    EXPECT_FALSE(driver.Shows("pod"));
    EXPECT_TRUE(driver.CanTap("GO BACK"));
    EXPECT_TRUE(driver.Shows("RUN OVER"));
    EXPECT_FALSE(driver.Shows("TOURNAMENT WON"));
}

TEST_F(TournamentScreens, ARunOfAnArenaThatTheCatalogueLacksLeadsHome) {
    StartWithRun({RaceResult::Won, RaceResult::Lost, RaceResult::NotFinished});
    // Changed after the run is loaded, so the screen meets an arena without a catalogue entry. It
    // logs one exception and goes back to the lobby.
    Backend()->SetArenaID("arena_99");
    TandorScreenManager::Open<TournamentResultsScreen>();
    WaitForLobby();
    driver.WaitUntilGone("TournamentResultsScreen");
    EXPECT_EQ(log.Count("##6168## TournamentResultsScreen.ShowUI Exception"), 1);
}

TEST_F(TournamentScreens, OnlyALiveEventsRunOffersTheShareOfTheBets) {
    StartWithRun({RaceResult::Won, RaceResult::Lost, RaceResult::NotFinished});
    // Neither flag is enough alone: the share is offered only when the race is multiplayer and a
    // live event is set.
    const struct {
        bool multiplayer, liveEvent, offered;
    } cases[] = {{true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& [multiplayer, liveEvent, offered] : cases) {
        SCOPED_TRACE(testing::Message() << "multiplayer " << multiplayer << ", live event " << liveEvent);
        ServiceLocator::Get<GameManager>()->SetMultiplayer(multiplayer);
        Backend()->LiveEventData = liveEvent ? std::make_shared<LiveEventData>(LiveEventData{.id = "event"}) : nullptr;
        TandorScreenManager::Open<TournamentResultsScreen>();
        driver.WaitForText("2ND");
        // The label's absence is expected in two of the cases, so it gets a little longer to
        // appear before the check.
        driver.Step(2);
        EXPECT_EQ(driver.Shows("YOUR SHARE OF THE BETS"), offered);
        // The screen is closed between the cases, so that the next one opens it with the new
        // flags.
        TandorScreenManager::Close<TournamentResultsScreen>();
        driver.WaitUntilGone("TournamentResultsScreen");
    }
}

TEST_F(TournamentScreens, QuittingCanBeTriedAgainAfterARefusal) {
    StartWithRun({RaceResult::Won});
    sandbox.Fail("quitTournamentEndPoint", Fault::ErrorCode(7));
    // Holding this request keeps the first attempt under way, so that both buttons can be seen to
    // be off in the meantime.
    sandbox.Fail("getActiveRaceEndPoint", Fault::Hold());
    TandorScreenManager::Open<EndTournamentConfirmationPopup>();
    Shot("EndTournamentConfirmationPopup");
    driver.TapWhenReady("END RUN");
    driver.Step(5);
    EXPECT_FALSE(driver.CanTap("END RUN"));
    EXPECT_FALSE(driver.CanTap("KEEP RACING"));
    // Clearing lets the held request go on, but removes the refusal too, so that is set again
    // before the client asks to quit.
    sandbox.ClearFaults();
    sandbox.Fail("quitTournamentEndPoint", Fault::ErrorCode(7));
    driver.WaitForText("QUIT TOURNAMENT  Code = 7");
    EXPECT_FALSE(IsRunFinished());

    driver.TapWhenReady("END RUN");
    WaitForLobby();
    EXPECT_TRUE(IsRunFinished());
}

// A lobby that closes after the run is ended can still be tapped, and opens the popup again with no run to end.
TEST_F(TournamentScreens, EndingARunThatIsOverAsksNothingAndGoesHome) {
    StartWithRun({RaceResult::Won});
    TandorScreenManager::Open<EndTournamentConfirmationPopup>();
    driver.TapWhenReady("END RUN");
    WaitForLobby();
    // The second half means something only if the run has really ended, so the test stops here
    // otherwise.
    ASSERT_TRUE(IsRunFinished());
    sandbox.ForgetRequests();

    TandorScreenManager::Open<EndTournamentConfirmationPopup>();
    driver.TapWhenReady("END RUN");
    WaitForLobby();
    driver.WaitUntilGone("EndTournamentConfirmationPopup");
    // The client must see for itself that there is no run to end, without asking the backend about
    // an open race.
    EXPECT_EQ(sandbox.CountRequests("getActiveRaceEndPoint"), 0);
    EXPECT_THAT(sandbox.Mistakes(), testing::IsEmpty());
}

TEST_F(TournamentScreens, ARunCannotBeQuitInTheMiddleOfARace) {
    // The run's only race has no result and so is still open, which makes END RUN explain itself
    // and leave the run as it is.
    StartWithRun({std::nullopt});
    TandorScreenManager::Open<EndTournamentConfirmationPopup>();
    driver.TapWhenReady("END RUN");
    driver.WaitForText("You have a race in progress.");
    driver.TapWhenReady("KEEP RACING");
    EXPECT_FALSE(IsRunFinished());
}

}  // namespace

}  // namespace tandor::test
