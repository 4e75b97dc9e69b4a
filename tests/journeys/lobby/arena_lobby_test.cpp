/*
 * Plays the way through the arena lobby as a player would, by taps on named elements, from the
 * choice of a mode to matchmaking or the start of a race. A sandbox stands behind the client, and
 * the tests compare what the screen shows with the balances, tournaments, races and requests that
 * it has recorded. The fixture's helpers build on one another: ChooseMode signs in, PickArena goes
 * through the arena and the deck, and WaitForButtons ends the way in a lobby that takes taps.
 * Seeds, earlier races and faults have to be in place before the step whose requests they are to
 * change.
 */
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/alert_constants.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/be_tournament_manager.h"
#include "client/competition/decks_service.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/animation/animator.h"
#include "tests/support/analytics_events.h"
#include "tests/support/fake_relay.h"
#include "tests/support/journey.h"
#include "tests/support/matchmaking_rival.h"
#include "tests/support/run_dots.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;

// Entering this multiplayer arena leaves the balance as it was, while PAID_ARENA debits 50.
constexpr const char* FREE_ARENA = "arena_02";
constexpr const char* PAID_ARENA = "arena_03";
constexpr const char* PLAY = "ArenaLobbyScreen/Play";

// The members are built in the order of their declaration: startBalance reads the account of
// player, so it has to stay below it. The driver and the sandbox come from Journey.
class ArenaLobby : public Journey {
protected:
    static Ref<BEServicesManager> Backend() { return ServiceLocator::Get<BEServicesManager>(); }

    // Takes a test from the sign-in to the chosen mode. It signs in by itself, so anything that
    // the sign-in should find in the sandbox must be set before the call.
    void ChooseMode(const std::string& mode) {
        SignIn();
        relay.emplace();
        // The season's tasks are the last thing that the lobby loads.
        driver.WaitForText("/10");
        driver.TapWhenReady("PLAY NOW");
        driver.TapWhenReady(mode);
    }

    // Expects the list of arenas to be open already, and ends in the lobby with its buttons on. A
    // test that holds back the run cannot use it, since the closing wait would not end.
    void PickArena(const std::string& arenaId) {
        driver.TapWhenReady(arenaId);
        SelectTheDeck();
        WaitForButtons();
    }

    // Waiting for the deck screen to go keeps the next tap or check from meeting it while it still
    // closes.
    void SelectTheDeck() {
        SelectDeck("Tek");
        driver.WaitUntilGone("SelectDeckScreen");
    }

    void Enter(const std::string& arenaId) {
        ChooseMode("MULTIPLAYER");
        PickArena(arenaId);
    }

    /// Dismisses the transport's popup, if a failure has raised one.
    void WaitForButtons() {
        // Waiting for the play button alone would hang behind a popup, so either button ends the
        // first wait. The second wait then covers both ways, and asks for the help button too
        // because tests tap it straight afterwards.
        driver.WaitUntil([this] { return driver.CanTap(PLAY) || driver.CanTap("ErrorPopup/Continue"); }, "a button");
        if (!driver.CanTap(PLAY)) driver.Tap("ErrorPopup/Continue");
        driver.WaitUntil([this] { return driver.CanTap(PLAY) && driver.CanTap("ArenaLobbyScreen/Help"); },
                         "the buttons");
    }

    /// The rules open on their arenas' page, and close again.
    void OpenTheArenasRules(const std::string& help) {
        // The missing "CHANGE LANES" shows that the rules opened on the arenas' page and not on
        // another one.
        driver.Tap(help);
        driver.WaitForText("WIN 3 RACES = BONUS");
        EXPECT_FALSE(driver.Shows("CHANGE LANES"));
        driver.TapWhenReady("HowToPlayScreen/Back");
        driver.WaitUntilGone("HowToPlayScreen");
    }

    /// They go out in batches, once a minute.
    void WaitForAnalytics(const std::string& id) {
        // The limit of 70 outlasts the minute between two batches, so an event that just missed
        // one is still caught by the next.
        driver.WaitUntil([&] { return !AnalyticsEvents(sandbox, id).empty(); }, id, 70);
    }

    // The overlay may open before the search has its ticket. A test that needs the ticket also
    // waits until the overlay's cancel button takes taps.
    void WaitForMatchmaking() { driver.WaitUntil(TandorScreenManager::IsOpened<MatchmakingOverlay>, "matchmaking"); }

    SandboxPlayer player = sandbox.AddPlayer();
    std::optional<FakeRelay> relay;
    // Read before the test's body runs. A test that adds races or sets the balance first has to
    // compare with a reading of its own.
    const int64_t startBalance = sandbox.Balance(player.id);
};

// Signs up through the screens instead of ChooseMode, because a new account has to pass the name
// and terms steps that SignIn would not show here.
TEST_F(ArenaLobby, ANewcomerReachesEveryArenaByPointerAlone) {
    Start();
    driver.TapWhenReady("LoginScreen/Google");
    driver.TapWhenReady("NEW ACCOUNT");
    driver.TapWhenReady("ANOTHER");
    driver.TapWhenReady("ACCEPT");
    driver.TapWhenReady("LET'S RACE");

    driver.TapWhenReady("PLAY NOW");
    driver.TapWhenReady("SINGLE PLAYER");
    WaitForButtons();
    // Single player picks its arena without showing the list, so the selection is checked at the
    // backend manager.
    EXPECT_EQ(Backend()->CurrentSelectedArena, "arena_01");
    driver.Tap("ArenaLobbyScreen/Back");

    // Going back may end on the home screen or on the choice of modes, and both lead on to
    // multiplayer.
    driver.WaitUntil([this] { return driver.CanTap("PLAY NOW") || driver.CanTap("MULTIPLAYER"); }, "the lobby");
    if (driver.CanTap("PLAY NOW")) driver.Tap("PLAY NOW");
    driver.TapWhenReady("MULTIPLAYER");
    // Each arena has a race scene of its own, so a stale selection would show as the wrong scene
    // on the second turn.
    const std::pair<const char*, const char*> arenas[] = {{FREE_ARENA, "RaceMultiplayer"},
                                                          {PAID_ARENA, "RaceMultiplayerTrack2"}};
    for (const auto& [arena, scene] : arenas) {
        PickArena(arena);
        EXPECT_EQ(Backend()->CurrentSelectedArena, arena);
        EXPECT_EQ(ServiceLocator::Get<GameManager>()->SelectedScene(), scene);
        // Opens the list again for the next turn. After the last turn it leaves the list open,
        // which the step back below relies on.
        driver.Tap("CHANGE ARENA");
    }

    driver.TapWhenReady("SelectArenaScreen/Back");
    WaitForButtons();
    driver.Tap("ArenaLobbyScreen/Back");
    driver.TapWhenReady("PLAY NOW");
    driver.TapWhenReady("SINGLE PLAYER");
    WaitForButtons();
    // The loop has left a multiplayer arena selected, so this shows that choosing single player
    // replaces that choice.
    EXPECT_FALSE(ServiceLocator::Get<GameManager>()->IsMultiplayer());
    // The rival races with one of the shipped decks.
    EXPECT_THAT(DecksService::LocalDBDecks(), testing::Contains(ServiceLocator::Get<GameManager>()->BotDeck()));
}

TEST_F(ArenaLobby, SinglePlayerLeadsIntoARace) {
    ChooseMode("SINGLE PLAYER");
    WaitForButtons();
    Shot("ArenaLobbyScreen-free");
    EXPECT_TRUE(driver.Shows("Learn the lanes and try out your decks against the AI."));
    EXPECT_FALSE(driver.Find("ArenaLobbyScreen/Bonus"));
    // The trailing space keeps a larger reward such as +50 from matching.
    EXPECT_THAT(driver.TextOf("ArenaLobbyScreen/RaceWinReward"), HasSubstr("EACH RACE WON +5 "));

    driver.Tap(PLAY);
    // The race is counted in the sandbox, so the wait ends when the backend has it and not merely
    // when the lobby closes.
    driver.WaitUntil([this] { return sandbox.Races(player.id).size() == 1; }, "the race");
    EXPECT_FALSE(driver.Find("ArenaLobbyScreen"));
    EXPECT_EQ(sandbox.Balance(player.id), startBalance);
}

TEST_F(ArenaLobby, ARaceLeftOpenAgainstTheAIIsClosedAndTheRunGoesOn) {
    ChooseMode("SINGLE PLAYER");
    WaitForButtons();
    const std::string arenaId = Backend()->CurrentSelectedArena;
    // A race without a result counts as still open, and the lobby has to finish it before it can
    // start another.
    const std::string leftOpen = sandbox.AddRace(player.id, arenaId, std::nullopt);
    // The lobby learns of the run that it now has, as it would on opening.
    TandorScreenManager::Close<ArenaLobbyScreen>();
    driver.WaitUntilGone("ArenaLobbyScreen");
    TandorScreenManager::Open<ArenaLobbyScreen>();
    WaitForButtons();
    // Clears the requests of the sign-in and of both openings of the lobby, so that the counts
    // below cover just the tap on play.
    sandbox.ForgetRequests();

    driver.Tap(PLAY);
    driver.WaitForText("You have an ongoing race. We are finalizing it...");
    driver.WaitUntil([&] { return sandbox.Races(player.id).size() == 2; }, "the next race");
    EXPECT_FALSE(driver.Find("ArenaLobbyScreen"));
    // Races are listed from the oldest, so the front one is the race left open and the second one
    // is the race just started.
    const SandboxRace closed = sandbox.Races(player.id).front();
    EXPECT_EQ(closed.id, leftOpen);
    EXPECT_EQ(closed.status, "finished");
    // The run is read again before the second check, which finds nothing open and goes on.
    EXPECT_EQ(sandbox.CountRequests("quitRaceEndpoint"), 1);
    EXPECT_EQ(sandbox.CountRequests("getActiveTournamentEndPoint"), 1);
    // One check finds the open race and leads to the single quit, and the other finds none: two
    // reads for one quit.
    EXPECT_EQ(sandbox.CountRequests("getActiveRaceEndPoint"), 2);
}

TEST_F(ArenaLobby, TheArenasOpenedAgainFromTheDecksStillLeadHome) {
    ChooseMode("SINGLE PLAYER");
    WaitForButtons();
    // The arenas hide the lobby and the home screen, and open again in place of themselves from the decks.
    driver.Tap("CHANGE ARENA");
    driver.TapWhenReady("arena_01");
    // The deck screen's own button opens the arenas a second time. Back then has to return to the
    // decks, and Home from there to the home screen, although the lobby and the home screen were
    // hidden on the way.
    driver.TapWhenReady("SelectDeckScreen/ARENA");
    driver.TapWhenReady("SelectArenaScreen/Back");
    driver.TapWhenReady("SelectDeckScreen/Home");
    driver.WaitUntil([this] { return driver.CanTap("PLAY NOW"); }, "the home screen");
}

TEST_F(ArenaLobby, SinglePlayerWithoutAFreeArenaSaysSo) {
    // Single player needs an arena without a fee. Charging 10 for the first one leaves it with
    // none, and the seed has to be set before ChooseMode signs in.
    sandbox.SetSeed("/arenas/0/fee", "10");
    ChooseMode("SINGLE PLAYER");
    driver.WaitForText("Single player is not available");
}

TEST_F(ArenaLobby, TheListHoldsTheModesArenasAndIgnoresALockedOne) {
    SignIn();
    // Set after the sign-in and before the list opens. The four entries cover a single player
    // arena that multiplayer must leave out, a locked one, an available one written with a capital
    // letter, and an id beyond the arenas used elsewhere here.
    Backend()->ArenasAvailabilities = {
        {"arena_01", "available"}, {FREE_ARENA, "locked"}, {PAID_ARENA, "Available"}, {"arena_99", "available"}};
    driver.TapWhenReady("PLAY NOW");
    driver.TapWhenReady("MULTIPLAYER");
    driver.TapWhenReady(FREE_ARENA);
    // Gives a tap that was wrongly accepted the time to open the deck screen. Without the pause
    // the check below could pass too early.
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("SelectDeckScreen"));
    EXPECT_FALSE(driver.Find("arena_01"));

    // A card still works after a step back.
    driver.Tap(PAID_ARENA);
    driver.TapWhenReady("SelectDeckScreen/Back");
    PickArena(PAID_ARENA);
}

TEST_F(ArenaLobby, ShowsTheArenaThatWasSelectedMeanwhileAndEntersAFreeOneUnasked) {
    ChooseMode("MULTIPLAYER");
    // Until the run is known, nothing offers to quit it.
    sandbox.Fail("getActiveTournamentEndPoint", Fault::Hold());
    driver.TapWhenReady(PAID_ARENA);
    SelectTheDeck();
    EXPECT_FALSE(driver.Find("QUIT TOURNAMENT"));
    sandbox.ClearFaults();
    WaitForButtons();
    driver.Tap("CHANGE ARENA");
    driver.WaitForText("Freeplay");
    Shot("SelectArenaScreen");
    OpenTheArenasRules("SelectArenaScreen/Help");
    driver.TapWhenReady(FREE_ARENA);
    // The arena has been tapped, but both screens are left by Back without a deck being chosen.
    // The lobby's title still has to follow the selection.
    driver.TapWhenReady("SelectDeckScreen/Back");
    driver.TapWhenReady("SelectArenaScreen/Back");
    WaitForButtons();
    EXPECT_EQ(ToUpper(driver.TextOf("ArenaLobbyScreen/Title")), "NEON CIRCUIT");
    OpenTheArenasRules("ArenaLobbyScreen/Help");

    driver.Tap("CHANGE ARENA");
    PickArena(FREE_ARENA);
    driver.Tap(PLAY);
    WaitForMatchmaking();
    // The tournament exists by the time matchmaking opens, although no fee was offered or
    // confirmed on the way.
    EXPECT_EQ(sandbox.Tournaments(player.id).at(0).arenaId, FREE_ARENA);
    EXPECT_EQ(sandbox.Balance(player.id), startBalance);
    // A free entry is no purchase.
    WaitForAnalytics("arena_02:matchmaking:started");
    // An empty list proves something just because the wait above has seen a later event of the
    // same entry arrive. Checked earlier, it might merely mean that no batch had gone out.
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_02:purchase:"), testing::IsEmpty());
}

TEST_F(ArenaLobby, CancellingTheFeeCostsNothingAndApprovingDebitsOnce) {
    Enter(PAID_ARENA);
    Shot("ArenaLobbyScreen");
    EXPECT_EQ(driver.TextOf("ArenaLobbyScreen/Deck"), "YOUR DECK Tek");
    // Changing the deck comes back to the same lobby, not to a second one on top.
    driver.Tap("CHANGE DECK");
    SelectTheDeck();
    WaitForButtons();
    // Counts the lobby by its screen id among the open screens, since a second copy on top would
    // look the same to the driver.
    const ScreenList screens = TandorScreenManager::GetOpenedScreens();
    EXPECT_EQ(std::ranges::count_if(
                  screens, [](const ScreenData& s) { return s.Id == ScreenTypeProvider::Get<ArenaLobbyScreen>(); }),
              1);
    EXPECT_THAT(driver.TextOf(PLAY), HasSubstr("50"));
    EXPECT_THAT(driver.TextOf("ArenaLobbyScreen/RaceWinReward"), HasSubstr("EACH RACE WON +20 "));

    driver.Tap(PLAY);
    driver.WaitForText("Entry Fee: 50 GLIM$");
    // The play button waits for the payment with its loading bar in place of its fee.
    EXPECT_TRUE(driver.Find("ArenaLobbyScreen/Play/LoadingBar"));
    EXPECT_EQ(driver.TextOf(PLAY), "");
    Shot("PaymentConfirmationPopup");
    // The animator is kept so that it can still be asked about the popup while that closes.
    const Ref<Animator> popup = driver.Find("PaymentConfirmationPopup")->Get<Animator>();
    EXPECT_TRUE(popup->GetBool("show"));
    driver.TapWhenReady("CANCEL");
    // After a single step the popup is still fading: its text can be read, but "show" is off and
    // PAY no longer takes taps. This keeps a late tap from paying after the cancel.
    driver.Step();
    EXPECT_FALSE(popup->GetBool("show"));
    EXPECT_TRUE(driver.Shows("Entry Fee: 50 GLIM$"));
    EXPECT_FALSE(driver.CanTap("PAY"));
    WaitForButtons();
    EXPECT_FALSE(driver.Find("ArenaLobbyScreen/Play/LoadingBar"));
    EXPECT_EQ(sandbox.Balance(player.id), startBalance);

    driver.Tap(PLAY);
    driver.TapWhenReady("PAY");
    driver.WaitForText("Success!");
    EXPECT_FALSE(driver.Find("LoadingFeedbackScreen/Spinner"));
    WaitForMatchmaking();
    // With the fee paid, the button must stop naming it, or the player would seem to be charged
    // again.
    EXPECT_THAT(driver.TextOf(PLAY), testing::Not(HasSubstr("50")));
    EXPECT_EQ(sandbox.Balance(player.id), startBalance - 50);
    // The cancelled offer has left no tournament behind, and the approved one has made a single
    // one.
    EXPECT_EQ(sandbox.Tournaments(player.id).size(), 1u);
    // Each offer of the fee starts a purchase; only the approved one goes on.
    WaitForAnalytics("arena_03:purchase:done");
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_03:purchase:"),
                testing::ElementsAre("started", "started", "confirmed", "done"));
}

TEST_F(ArenaLobby, TooFewTokensAskForNoFee) {
    // One token less than the fee of 50, which is the closest balance that must be turned away.
    sandbox.SetBalance(player.id, 49);
    Enter(PAID_ARENA);
    driver.Tap(PLAY);
    driver.WaitForText("Watch for GLIM$ bundles coming soon to Mobile");
    driver.TapWhenReady("GOTCHA!");
    WaitForButtons();
    EXPECT_EQ(sandbox.CountPayments(player.id), 0);
}

TEST_F(ArenaLobby, ARunningTournamentIsResumedWithoutAFeeEvenIfItCouldNotBeReadAtFirst) {
    // A won race puts a tournament under way in the paid arena before the player signs in. The
    // balance is read after it, so that the comparison below covers just the resumed entry.
    sandbox.AddRace(player.id, PAID_ARENA, RaceResult::Won);
    const int64_t balance = sandbox.Balance(player.id);
    // The failure lasts until ClearFaults, so repeated reads fail as well and the lobby comes up
    // without knowing the run.
    sandbox.Fail("getActiveTournamentEndPoint", Fault::Status(500).Always());
    ChooseMode("MULTIPLAYER");
    driver.WaitForText(AlertConstants::DefaultErrorMessage);
    WaitForButtons();

    sandbox.ClearFaults();
    // The tap has to find the run that could not be read before. Taken for a new entry, it would
    // ask for the fee and matchmaking would not open.
    driver.Tap(PLAY);
    WaitForMatchmaking();
    EXPECT_EQ(sandbox.Balance(player.id), balance);

    // A search that the player gives up hands the lobby back.
    driver.TapWhenReady("MatchmakingOverlay/CANCEL");
    driver.WaitUntilGone("MatchmakingOverlay");
    driver.Step();
    WaitForButtons();
    // The two layouts are read directly because one button carries both: one for playing on and
    // one for paying the fee.
    const Ref<LobbyButton> play = driver.Find("ArenaLobbyScreen")->Get<ArenaLobbyScreen>()->playButton;
    EXPECT_TRUE(play->playNowLayout->IsActiveSelf()) << "The run under way asks for no fee again.";
    EXPECT_FALSE(play->payArenaLayout->IsActiveSelf());
}

TEST_F(ArenaLobby, TheHostingPageAsksForTheNextMatchOnlyWhileTheLobbyIsOpen) {
    sandbox.AddRace(player.id, PAID_ARENA, RaceResult::Won);
    ChooseMode("MULTIPLAYER");
    WaitForButtons();
    const auto tournaments = ServiceLocator::Get<BETournamentManager>();
    // Called directly, in the place of the hosting page. The lobby answers it by starting the
    // search, just as a tap on play would.
    tournaments->ReplayMatch();
    WaitForMatchmaking();
    driver.TapWhenReady("MatchmakingOverlay/CANCEL");
    driver.WaitUntilGone("MatchmakingOverlay");
    WaitForButtons();

    TandorScreenManager::Close<ArenaLobbyScreen>();
    driver.WaitUntilGone("ArenaLobbyScreen");
    tournaments->ReplayMatch();
    // Leaves time for a search to open if the closed lobby were still listening. The single ticket
    // below is the one from the first call.
    driver.Wait(3);
    EXPECT_FALSE(TandorScreenManager::IsOpened<MatchmakingOverlay>());
    EXPECT_EQ(sandbox.CountRequests("createTicket"), 1);
}

TEST_F(ArenaLobby, ARunningTournamentCanBeQuit) {
    sandbox.AddRace(player.id, PAID_ARENA, RaceResult::Won);
    sandbox.AddRace(player.id, PAID_ARENA, RaceResult::NotFinished);
    ChooseMode("MULTIPLAYER");
    WaitForButtons();
    Shot("ArenaLobbyScreen-running");
    // The race that was not finished counts as a loss, so one win and one such race light one dot
    // on either side.
    EXPECT_EQ(LitDots(driver, "ArenaLobbyScreen/WinsAndLosses"), (RunDots{.wins = 1, .losses = 1}));
    EXPECT_FALSE(driver.Find("CHANGE ARENA"));

    driver.Tap("QUIT TOURNAMENT");
    driver.TapWhenReady("EndTournamentConfirmationPopup/END RUN");
    driver.WaitUntilGone("ArenaLobbyScreen");
    EXPECT_TRUE(sandbox.Tournaments(player.id).at(0).finished);
}

TEST_F(ArenaLobby, TheButtonsComeBackAfterARaceThatIsStillRunning) {
    // The race has no result yet, so the run cannot go on to its next match.
    sandbox.AddRace(player.id, PAID_ARENA, std::nullopt);
    ChooseMode("MULTIPLAYER");
    driver.TapWhenReady(PLAY);
    driver.WaitForText("your opponent is still in the race");
    driver.TapWhenReady("ErrorPopup/Close");
    // Shows that the buttons do not come back with the closing of the popup. After 5 they are
    // still off, and WaitForButtons below sits out the rest.
    driver.Wait(5);
    EXPECT_FALSE(driver.CanTap(PLAY));

    WaitForButtons();
    EXPECT_TRUE(driver.CanTap("QUIT TOURNAMENT"));
}

// Hiding the lobby ends its wait, so that the wait cannot turn the buttons on while the lobby opens again.
TEST_F(ArenaLobby, TheWaitForARaceThatIsStillRunningEndsWhenTheLobbyHides) {
    sandbox.AddRace(player.id, PAID_ARENA, std::nullopt);
    ChooseMode("MULTIPLAYER");
    driver.TapWhenReady(PLAY);
    driver.WaitForText("your opponent is still in the race");
    driver.TapWhenReady("ErrorPopup/Close");

    // Hides the lobby instead of closing it, so the same screen comes back later and a wait that
    // survived could still act on it.
    TandorScreenManager::Open<SelectArenaScreen>({.hidePreviousScreens = true});
    driver.WaitUntilGone("ArenaLobbyScreen");
    // Set while the lobby is hidden, so that its next read of the run stays unanswered and nothing
    // but the old wait could turn the buttons on.
    sandbox.Fail("getActiveTournamentEndPoint", Fault::Hold());
    driver.TapWhenReady("SelectArenaScreen/Back");
    driver.WaitUntil([this] { return driver.Find("ArenaLobbyScreen") != nullptr; }, "the lobby");
    // Well beyond the 5 after which the test above still finds the buttons off, so that a
    // surviving wait would have had its turn.
    driver.Wait(12);
    EXPECT_FALSE(driver.CanTap(PLAY)) << "The run is not known yet.";

    sandbox.ClearFaults();
    WaitForButtons();
    EXPECT_TRUE(driver.CanTap("QUIT TOURNAMENT"));
}

TEST_F(ArenaLobby, TheButtonsComeBackAfterAFailedBalanceOrPayment) {
    Enter(PAID_ARENA);
    // Set after Enter, so that the failure meets the balance check of the tap on play and not the
    // sign-in.
    sandbox.Fail("getAccountInfoEndPoint", Fault::Status(500));
    driver.Tap(PLAY);
    // The request tells of its failure, and the lobby adds nothing of its own.
    driver.WaitForText("Please restart application.");
    WaitForButtons();
    EXPECT_FALSE(driver.Find(AlertConstants::DefaultErrorMessage));
    // A failed balance check must not leave the lobby looking as if a run had begun.
    EXPECT_FALSE(driver.Find("QUIT TOURNAMENT"));

    sandbox.ClearFaults();
    sandbox.Fail("payWithTandorWalletEndPoint", Fault::ErrorCode(1));
    driver.Tap(PLAY);
    driver.TapWhenReady("PAY");
    driver.WaitForText("Error!");
    // The backend's reason follows.
    driver.WaitForText("Scripted refusal", 3);
    WaitForButtons();
    EXPECT_EQ(sandbox.Balance(player.id), startBalance);
    WaitForAnalytics("arena_03:purchase:failed");
    // Just one purchase is listed: the first tap failed at the balance, before any fee was
    // offered, and the second went on to the refusal.
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_03:purchase:"), testing::ElementsAre("started", "confirmed", "failed"));
}

TEST_F(ArenaLobby, AMultiplayerRaceGoesFromTheFeeThroughTheMatchAndTheRoomToTheRaceLoader) {
    Enter(FREE_ARENA);
    driver.Tap(PLAY);
    WaitForMatchmaking();
    driver.WaitForText("searching...");

    MatchmakingRival rival{sandbox};
    // The cancel button takes taps once the player's own ticket exists. The rival queues after
    // that, so that the two can be matched.
    driver.WaitUntil([this] { return driver.CanTap("MatchmakingOverlay/CANCEL"); }, "the ticket");
    rival.Queue();
    driver.WaitUntil(TandorScreenManager::IsOpened<RaceLoadingScreen>, "the race loader");

    const std::string matchId = ServiceLocator::Get<MatchmakingService>()->MatchId();
    EXPECT_EQ(rival.Poll()["MatchId"].As<std::string>(), matchId);
    // Asserted rather than expected, because the next line takes the first connection and would
    // read past the end of an empty list.
    ASSERT_EQ(relay->connection->connections.size(), 1u);
    const Connection& connection = relay->connection->connections[0];
    EXPECT_EQ(connection.userId, player.id);
    EXPECT_EQ(connection.nickName, player.handle);
    EXPECT_EQ(connection.region, "eu");
    EXPECT_EQ(connection.appId, ServiceLocator::Get<EnvironmentSettingsProvider>()->GetPhotonAppid());
    EXPECT_TRUE(connection.checkHandler);
    // The room bears the id of the match, which is how both players meet in it, and it is joined
    // exactly once.
    EXPECT_THAT(relay->room->joins, testing::ElementsAre(matchId));

    // Calls off the load so that the race does not start behind the end of the test. True shows
    // that there was a load to cancel.
    EXPECT_TRUE(ServiceLocator::Get<LoadRaceHelper>()->CancelLoadRace());
    EXPECT_THAT(sandbox.Mistakes(), testing::IsEmpty());
}

}  // namespace
}  // namespace tandor::test
