/*
 * Exercises the client's backend services against a sandbox server, from sign-in and its load
 * through arenas, tournaments, races and live events to logout. The fixture turns callbacks into
 * text: Note builds a callback that appends to a shared list, and Next waits for the oldest entry
 * and removes it, so tests read events in the order they came. SignInTo runs a whole sign-in up to
 * a given screen, while LoginSucceed awaited alone does the load without the switch of screens.
 * Faults and scripted answers have to be set before the call that should meet them.
 */
#include "client/accounts/auth_and_payment_service.h"
#include "client/accounts/players/players_data_manager.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/time/time_service.h"
#include "client/backend/alert_constants.h"
#include "client/competition/decks_service.h"
#include "client/content/balancing_manager.h"
#include "client/lobby/arenas/player_arena_mmr_debug_visualizer.h"
#include "client/lobby/choose_game_screen.h"
#include "client/lobby/handle/select_player_handle_screen.h"
#include "client/race/game_manager.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "tests/support/backend/backend_journey.h"
#include "tests/support/hosting_page.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// A fault hits a single request unless it is made with Always(): several tests arm one, see the
// first call fail and then repeat the same call with success.
class ServicesManager : public BackendJourney {
protected:
    static PlayerData& LocalPlayer() { return *ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer(); }

    /// A callback that notes its name, and its argument if it has one.
    template <class... Args>
    Callback<Args...> Note(std::string name) {
        // The fold starts from the name and adds the text of the argument, so Note<int>("joined ")
        // called with -1 records "joined -1", and a callback without arguments records the bare
        // name. The lambda holds the fixture's address, so it must not run after the test has
        // ended.
        return Callback<Args...>::Unowned(
            [this, name](Args... arguments) { heard.push_back((name + ... + ToText(arguments))); });
    }

    // Takes the oldest record and leaves the rest, so a callback that should not have run shows up
    // here in place of the expected one.
    std::string Next() {
        driver.WaitUntil([this] { return !heard.empty(); }, "a callback");
        const std::string first = heard.front();
        heard.erase(heard.begin());
        return first;
    }

    // Needs an empty list of heard callbacks on entry, since the last check accepts a single
    // "logged in" and nothing else. That record stays in the list, so a later Next in the same
    // test would return it first.
    template <class Screen>
    void SignInTo() {
        Backend().PlayerLoggedIn.Subscribe(Backend(), Note("logged in"));
        EXPECT_FALSE(TandorScreenManager::IsOpened<LoadingFeedbackScreen>());
        // The task is kept rather than awaited at once, because the loading screen has to be seen
        // while the sign-in is still going on.
        const Task<> login = Backend().ProcessServerLogin();
        EXPECT_TRUE(TandorScreenManager::IsOpened<LoadingFeedbackScreen>()) << "The load shows that it is under way.";
        Await(login);
        driver.WaitUntil([] { return TandorScreenManager::IsOpened<Screen>(); }, "the screen after sign-in");
        EXPECT_THAT(heard, ElementsAre("logged in"));
    }

    /// Without the switch of screens, which closes the popup again.
    void ExpectPopupDuringLoad(const std::string& text) {
        Await(Backend().LoginSucceed());
        driver.WaitForText(text);
    }

    std::vector<std::string> heard;
};

TEST_F(ServicesManager, TheRatingLabelShowsTheRatingOfAPlayerArenaToDevelopersOnly) {
    // Every fetch of the profile finds a rating in one arena only.
    sandbox.Fail(
        "getProfileEndPoint",
        Fault::Reply(200, R"({"errorCode":0,"data":{"playerHandle":"Ann","mmr":{"arena_02":1200}}})").Always());
    SignInTo<ChooseGameScreen>();
    const auto label = Object::Create(
        "Rating", [](Object& root) { root.Add<PlayerArenaMMRDebugVisualizer>()->text = root.Add<ui::Label>(); });
    const auto visualizer = label->Get<PlayerArenaMMRDebugVisualizer>();
    const auto environment = ServiceLocator::Get<EnvironmentSettingsProvider>();

    const struct {
        std::string arenaId;
        EnvironmentKind environment;
        std::optional<std::string> text;
    } cases[] = {
        {"arena_02", EnvironmentKind::DEV, "arena_02:\nMMR:1200"},
        {"arena_03", EnvironmentKind::DEV, "arena_03:\nMMR: --no mmr--"},
        {"arena_01", EnvironmentKind::DEV, std::nullopt},  // against the AI
        {"arena_02", EnvironmentKind::PROD, std::nullopt},
        {"arena_09", EnvironmentKind::DEV, std::nullopt},  // not in the catalogue
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.arenaId);
        EnvironmentConfig config = EnvironmentConfigsContainer::Load()->GetSettings(EnvironmentKind::DEV);
        config.Environment = shown.environment;
        environment->SetEnvironment(config);
        Backend().SetArenaID(shown.arenaId);
        // The third case leaves the label inactive. Without switching it on again, the fourth and
        // fifth would pass on that leftover state even if Check did nothing.
        label->SetActive(true);
        Await(visualizer->Check());
        EXPECT_EQ(label->IsActiveSelf(), shown.text.has_value());
        if (shown.text) EXPECT_EQ(visualizer->text->Text(), *shown.text);
    }
}

TEST_F(ServicesManager, SigningInLoadsThePlayersDataAndOpensTheLobby) {
    Script("getProfileEndPoint", R"({"playerHandle":"Ann","mmr":{"arena_01":1,"arena_02":1200,"unknown":3}})");
    // Moves the sandbox clock 1000 seconds on before the sign-in, so that the time check below can
    // hold only if the client follows the backend's clock.
    sandbox.Advance(1000);
    SignInTo<ChooseGameScreen>();

    EXPECT_THAT(Backend().ArenasCatalog, ElementsAre(Key("arena_01"), Key("arena_02"), Key("arena_03")));
    EXPECT_EQ(Backend().TryGetArenaCatalog("arena_03")->GetSceneName(), "RaceMultiplayerTrack2");
    EXPECT_EQ(Backend().GetAvailableArenasIDs().size(), 3u);
    EXPECT_EQ(LocalPlayer().playerHandle, "Ann");
    // Of the three ratings served, the one for arena_01, which is played against the AI, and the
    // one for an arena outside the catalogue are dropped, which leaves arena_02 with 1200.
    EXPECT_THAT(LocalPlayer().playerMMR, ElementsAre(Pair("arena_02", 1200)));
    EXPECT_GT(LocalPlayer().drivonDataList.size(), 1u);
    EXPECT_THAT(LocalPlayer().playerMasks.at(0).maskUrl, testing::StartsWith(sandbox.Url()));
    driver.WaitUntil([this] { return std::abs(TimeService::NowLong() - sandbox.Now()) <= 1; }, "the backend's time");
    EXPECT_EQ(Last("maskMetadata").request.Header("cookie") + Last("maskMetadata").request.Header("x-tnd-pubkey"), "");
}

TEST_F(ServicesManager, TheHostingPagesAccountIsTakenOverWithTheProviderOfItsWallet) {
    const Ref<HostingPage> page = HostingPage::Host(Backend());
    EXPECT_TRUE(Backend().IsAlphaAvailable()) << "The phone's own account object keeps the alpha open.";

    // The phone's host holds no account; a page's account that does not read changes nothing.
    for (const char* malformed : {"", "{", R"({"user":[]})"}) {
        page->account = malformed;
        // The three texts fail in different ways: nothing to parse, an unclosed object, and valid
        // JSON whose user is a list instead of an object. After each throw the signed-in account
        // must be unchanged.
        EXPECT_THROW(Backend().UpdateTandorObjectWebGL(), JsonError) << malformed;
        EXPECT_EQ(Account().PlayfabId(), player.id);
        EXPECT_TRUE(Backend().IsAlphaAvailable());
    }
    EXPECT_EQ(Object::Create("Phone")->Add<MobileInteraction>()->GetWindowTandor(), "");
    EXPECT_EQ(log.Count("GetWindowTandor - NOT IMPLEMENTED ON MOBILE. Returnbing null"), 1);

    const std::pair<const char*, LoginService> wallets[] = {
        {"external", LoginService::Phantom}, {"custodial", LoginService::Fractal}, {"", LoginService::Fractal}};
    for (const auto& [type, service] : wallets) {
        page->account = R"({"user":{"playerId":"P","entityId":"E","playerHandle":"Paige","rewardAmount":"12",)"
                        R"("primaryWalletType":")" +
                        std::string(type) +
                        R"(","walletAddress":"W"},)"
                        R"("tandor":{"alphaAvailable":false,"arenas":[{"itemId":"arena_02","access":"available"}]},)"
                        R"("solana":{"publicKey":"K","privateKey":"page-secret","accountPassword":"page-secret"}})";
        Backend().UpdateTandorObjectWebGL();
        ASSERT_TRUE(AuthAndPaymentService::SelectedService()) << type;
        EXPECT_EQ(AuthAndPaymentService::SelectedService()->Type(), service) << type;
        EXPECT_EQ(Account().LoginService(), service) << type;
        EXPECT_EQ(Account().PrimaryWalletType(), type);
        // Seven fields are joined into one string. Entity E, wallet W, handle Paige, an empty
        // email, player P, entity E again and an empty token give EWPaigePE, so a value left over
        // from the former account breaks the match.
        EXPECT_EQ(Account().TandorUserId() + Account().PrimaryWalletAddress() + Account().PlayerHandle() +
                      Account().Email() + Account().PlayfabId() + Account().EntityId() + Account().TndToken(),
                  "EWPaigePE");
        EXPECT_EQ(Account().GlimsBalance(), 0);
        EXPECT_FALSE(Backend().IsAlphaAvailable());
        EXPECT_EQ(Backend().DailyClaimYourGLIMS(), "12");
        ASSERT_EQ(Backend().ArenasAvailabilities.size(), 1u);
        EXPECT_EQ(Backend().ArenasAvailabilities[0].itemId, "arena_02");
    }
    // The page's private key and password both hold this text, so a log line with either of them
    // would be counted.
    EXPECT_EQ(log.Count("page-secret"), 0);

    // The phone's host only tells that the preview is over.
    Backend().EndAlphaPreview();
    EXPECT_EQ(log.Count("[EditorInteraction] Alpha is not available anymore :("), 1);
}

TEST_F(ServicesManager, TheTokenCashierIsTheEnvironmentsPage) {
    Backend().OpenTokenCashierWebPage();
    EXPECT_THAT(openedLinks, ElementsAre(sandbox.Setting("TokenUrl")));
}

TEST_F(ServicesManager, APlayerWithoutAHandleIsAskedForOne) {
    TakeSessionOf(sandbox.AddPlayer(""));
    SignInTo<SelectPlayerHandleScreen>();
}

// Loads twice under the same fault. The first load makes no change of screen, so its popup stays
// open to be read; the second is a full sign-in, which ends at the handle screen because no
// profile could be fetched.
TEST_F(ServicesManager, ALoadThatMeetsServerErrorsSaysSoAndStillReachesAScreen) {
    sandbox.Fail("/api/", Fault::Status(500).Always());
    ExpectPopupDuringLoad("Please restart application. Cause:HTTP/1.1 500");
    SignInTo<SelectPlayerHandleScreen>();
    driver.WaitForText(AlertConstants::DefaultErrorMessage);
}

TEST_F(ServicesManager, ALoadThatIsRefusedAConnectionSaysSoAndStillReachesAScreen) {
    sandbox.Stop();
    ExpectPopupDuringLoad("You lost internet connection :(");
    SignInTo<SelectPlayerHandleScreen>();
    driver.WaitForText(AlertConstants::DefaultErrorMessage);
    sandbox.Start();
}

// The good load at the start gives the client something to lose. The handle kept from it is why
// the sign-in at the end reaches the lobby and not the handle screen.
TEST_F(ServicesManager, ALoadThatMeetsGarbageEmptiesTheCatalogueKeepsTheRestAndStillReachesAScreen) {
    Await(Backend().LoginSucceed());
    sandbox.Fail("/api/", Fault::Garbage().Always());
    Await(Backend().LoginSucceed());
    driver.WaitForText(AlertConstants::DefaultErrorMessage);

    SignInTo<ChooseGameScreen>();
    EXPECT_TRUE(Backend().ArenasCatalog.empty());
    EXPECT_EQ(Backend().GetAvailableArenasIDs().size(), 3u);
    EXPECT_EQ(Account().PlayerHandle(), "Ann");
}

TEST_F(ServicesManager, TheLoadWaitsForTheBalancing) {
    Quit();
    sandbox.Fail("balancing", Fault::Hold());
    Start();
    driver.realTime = true;
    driver.WaitUntil(ServiceLocator::ContainsInstanceOf<BalancingManager>, "the start of the download");
    TakeSessionOf(player);

    const Task<> load = Backend().LoginSucceed();
    // Gives the load room to run ahead. That no request for the player's items has been sent
    // afterwards shows that this step comes after the balancing.
    driver.Step(20);
    EXPECT_EQ(sandbox.CountRequests("getUserNFTsEndPoint"), 0);

    driver.realTime = false;
    sandbox.ClearFaults();
    Await(load);
    EXPECT_TRUE(ServiceLocator::Get<BalancingManager>()->AreAllConfigsDownloaded());
}

TEST_F(ServicesManager, RacersOfUnknownTypesAndMasksThatDoNotLoadAreLeftOut) {
    // A first load is needed for its mask request, whose path is reused below as the one mask
    // address that works.
    Await(Backend().LoginSucceed());
    Script("getUserNFTsEndPoint",
           Format(R"({"capsules":{"a":[{},{}],"b":[{}]},"drivons":[{"metadata":{"type":"Toaster"}},{},)"
                  R"({"metadata":{"type":"Mecha"}}],"masks":[{"data":{"uri":"file:///etc/passwd"}},{},)"
                  R"({"data":{"uri":"{0}/probe"}},{"data":{"uri":"{0}{1}"}}]})",
                  sandbox.Url(), Last("maskMetadata").request.target));

    const auto collection = Await(Api().GetUserNFTs(player.walletAddress)).Data;
    // The two capsule groups hold three entries in all, and the amount is the number of groups.
    EXPECT_EQ(collection.CapsulesAmount, 2);
    EXPECT_EQ(collection.Drivons.size(), 1u);
    EXPECT_EQ(collection.Masks.size(), 1u);
    // Three of the four masks are left out: one with a file address, one without any address and
    // one whose address on the sandbox leads to no mask.
    EXPECT_EQ(log.Count("can't load"), 3);
}

TEST_F(ServicesManager, ARaceAgainstTheAiIsEnteredJoinedAndWonUnderItsKey) {
    Await(Backend().LoginSucceed());
    driver.WaitUntil([] { return DecksService::SelectedDeck() != nullptr; }, "a deck");
    Backend().SetArenaID("arena_01");
    Backend().OnSendTokensToPayFeeSuccessCallback.Subscribe(Backend(), Note<const std::string&>(""));
    Backend().SendTokensToPayFee();
    EXPECT_EQ(Next(), "Create Tournament successfully done");
    Backend().GetActiveTournament("arena_01", Note("read"));
    Next();

    ServiceLocator::Get<GameManager>()->SetMultiplayer(false);
    ASSERT_TRUE(Await(Backend().JoinRace("", "single_player_match", "track_01")).Success);
    EXPECT_EQ(Backend().RaceId(), Backend().InitRaceTimestamp());
    // The id passed is not that of the race, yet the answer is about the running one, as a race
    // against the AI goes by its own key.
    EXPECT_EQ(Await(Backend().CheckRaceReconnection("another")).Data.status, RaceData::STATUS_IN_PROGRESS);
    sandbox.Advance(SHORTEST_RACE_SECONDS);
    Await(Backend().SubmitRaceResult(true));
    EXPECT_EQ(sandbox.Tournaments(player.id).at(0).wins, 1);

    // The race already has its result, so a second one is refused with code 97 and the player is
    // told.
    Await(Backend().SubmitRaceResult(false));
    driver.WaitForText("SubmitRaceResult()-errorCode=97.");
    sandbox.Fail("submitRaceResult", Fault::Drop());
    Await(Backend().SubmitRaceResult(true));
    driver.WaitForText(AlertConstants::DefaultErrorMessage);

    sandbox.Fail("quitRaceEndpoint", Fault::ErrorCode(7));
    EXPECT_FALSE(Await(Backend().QuitRace(Backend().RaceId())));
    driver.WaitForText("Sorry, something went wrong. QuitRace() ERROR = ");
}

TEST_F(ServicesManager, AnEntryWithoutASelectedDeckFailsAtOnce) {
    Await(Backend().LoginSucceed());
    Backend().SetArenaID("arena_01");
    Backend().selectedDeck = [] { return std::optional<DeckDataObject>(); };
    Backend().OnSendTokensToPayFeeFailedCallback.Subscribe(Backend(), Note<const std::string&>("failed: "));
    Backend().SendTokensToPayFee();
    EXPECT_EQ(Next(), std::string("failed: ") + AlertConstants::DefaultErrorMessage);
    EXPECT_EQ(sandbox.CountRequests("createTournamentEndPoint"), 0);
}

TEST_F(ServicesManager, TheLastArenaWithARunningTournamentIsChosenUntilItIsQuit) {
    Await(Backend().LoginSucceed());
    // Passing true selects by running tournament instead of by id. With none running, the
    // selection is empty.
    Backend().SetArenaID(true);
    EXPECT_EQ(Backend().CurrentSelectedArena, "");

    sandbox.StartTournament(player.id, "arena_02");
    const std::string paid = sandbox.StartTournament(player.id, "arena_03");
    Backend().GetActiveTournaments(Note("listed"));
    Next();
    Backend().SetArenaID(true);
    EXPECT_EQ(Backend().CurrentSelectedArena, "arena_03");

    sandbox.Fail("quitTournamentEndPoint", Fault::ErrorCode(12));
    // This callback must stay silent: had it run, the Next after the second quit would return
    // "refused" instead of "quit".
    Backend().QuitTournament(paid, Note("refused"));
    driver.WaitForText("QUIT TOURNAMENT  Code = 12");
    EXPECT_EQ(Backend().CurrentSelectedArena, "arena_03");
    Backend().QuitTournament(paid, Note("quit"));
    EXPECT_EQ(Next(), "quit");
    // Quitting clears the selection and does not move it to arena_02, whose tournament is still
    // running.
    EXPECT_EQ(Backend().CurrentSelectedArena, "");

    sandbox.Fail("getActiveTournamentEndPoint", Fault::Drop());
    Backend().GetActiveTournament("arena_02", Note("read"), Note("lost"));
    EXPECT_EQ(Next(), "lost");
    EXPECT_FALSE(Backend().TournamentsData.GetTournamentByArenaId("arena_02")->IsActive());
}

TEST_F(ServicesManager, EveryRequestKeepsItsOwnCallback) {
    sandbox.StartTournament(player.id, "arena_02");
    // This request is made from within another request's callback, while a third may still be
    // open. With one shared place for the callback it would be overwritten, and a record would be
    // missing or doubled.
    const auto askAgain = [this] { Backend().GetActiveTournament("arena_03", Note("from inside")); };
    Backend().GetActiveTournament("arena_01", Callback<>::Unowned(askAgain));
    Backend().GetActiveTournament("arena_02", Note("overlapping"));

    EXPECT_THAT((std::vector{Next(), Next()}), testing::UnorderedElementsAre("overlapping", "from inside"));
    for (const auto& [arenaId, run] : Backend().TournamentsData.TournamentDatasDict()) {
        EXPECT_EQ(run->IsActive(), arenaId == "arena_02") << arenaId;
    }
}

TEST_F(ServicesManager, TheFirstWindowThatHasNotEndedDecidesWhetherPvpIsOpen) {
    const int now = static_cast<int>(TimeService::NowLong());
    const std::pair<int, PvpOpenWindow> cases[] = {
        {50, {false, now + 50}},
        {150, {true, 0}},
        {250, {false, now + 50}},
        {400, {false, 0}},
    };
    // The windows run from 100 to 200 and from 300 to 400 seconds after zero, and the later one is
    // sent first, so going by list order would fail. At 50 the next start is 100, hence now + 50.
    // At 150 the window is open. At 250 the earlier one has ended and 300 is next, again now + 50.
    // At 400 the end itself counts as over, and with no window left the time is 0.
    for (const auto& [secondsIn, expected] : cases) {
        const int zero = now - secondsIn;
        Script("getPvpOpenWindowEndPoint",
               Format(R"({"openWindows":[{"startTime":{0},"endTime":{1}},{"startTime":{2},"endTime":{3}}]})",
                      zero + 300, zero + 400, zero + 100, zero + 200));
        EXPECT_EQ(Await(Backend().GetPvpOpenWindow()), expected) << secondsIn;
    }

    sandbox.Fail("getPvpOpenWindowEndPoint", Fault::ErrorCode(199));
    EXPECT_EQ(Await(Backend().GetPvpOpenWindow()), (PvpOpenWindow{false, -1}));
    driver.WaitForText("PVP OPEN WINDOWS  Code = 199");
}

// Separates two kinds of failure. A lost connection still runs the callback, with -1 or False, and
// keeps the known event; an answer with an error code drops it.
TEST_F(ServicesManager, ALostLiveEventCallAlertsAndCallsBackAndOnlyARefusalForgetsTheEvent) {
    Script("getActiveLiveEvent", R"({"id":"e1"})");
    Backend().GetActiveLiveEvent(Note<bool>("found "));
    EXPECT_EQ(Next(), "found True");

    sandbox.Fail("/api/", Fault::Drop().Always());
    Backend().JoinLiveEvent({}, "m1", "eu", Note<int>("joined "));
    EXPECT_EQ(Next(), "joined -1");
    Backend().GetActiveLiveEvent(Note<bool>("found "));
    EXPECT_EQ(Next(), "found False");
    driver.WaitForText(AlertConstants::DefaultErrorMessage);
    EXPECT_TRUE(Backend().LiveEventData);

    sandbox.ClearFaults();
    Backend().JoinLiveEvent({}, "m1", "eu", Note<int>("joined "));
    EXPECT_EQ(Next(), "joined 134");
    EXPECT_FALSE(Backend().LiveEventData);

    // The same holds for an event asked for by its id.
    Script("getLiveEvent", R"({"id":"e2"})");
    Backend().GetLiveEventById("e2", Note<bool>("found "));
    EXPECT_EQ(Next(), "found True");
    ASSERT_TRUE(Backend().LiveEventData);
    EXPECT_EQ(Backend().LiveEventData->id, "e2");
    EXPECT_EQ(Last("getLiveEvent").request.body, R"({"eventId":"e2"})");

    sandbox.Fail("getLiveEvent", Fault::Drop());
    Backend().GetLiveEventById("e2", Note<bool>("found "));
    EXPECT_EQ(Next(), "found False");
    EXPECT_TRUE(Backend().LiveEventData);

    sandbox.Fail("getLiveEvent", Fault::ErrorCode(5));
    Backend().GetLiveEventById("e2", Note<bool>("found "));
    EXPECT_EQ(Next(), "found False");
    EXPECT_FALSE(Backend().LiveEventData);
    EXPECT_EQ(log.Count("[BEServicesManagerMobile]::GetLiveEventById()::errorCode = 5"), 1);
}

TEST_F(ServicesManager, AFailedRefreshKeepsPodsAndBalanceButNotTheSeasonOrTheHandle) {
    const auto refresh = [this] {
        Await(WhenAll({Backend().UpdateReceipts(), Backend().UpdateTokenBalances(), Backend().GetCurrentSeason(),
                       Backend().GeneratePlayerHandle()}));
    };
    sandbox.SetBalance(player.id, 77);
    refresh();
    EXPECT_TRUE(Backend().CurrentSeasonData);

    // Subscribing after the first refresh keeps its notices out of the list, so what is heard
    // belongs to the failed one.
    Backend().OnRewardReceiptsUpdated.Subscribe(Backend(), Note("pods"));
    Backend().OnTokenBalancesUpdated.Subscribe(Backend(), Note("balance"));
    sandbox.Fail("/api/", Fault::ErrorCode(7).Always());
    refresh();
    // The balance is announced even after a failed update, with its old value of 77, while the
    // pods are not announced.
    EXPECT_THAT(heard, ElementsAre("balance"));
    EXPECT_EQ(Backend().RewardReceipts.size(), sandbox.Pods(player.id).size());
    EXPECT_EQ(Account().GlimsBalance(), 77);
    EXPECT_FALSE(Backend().CurrentSeasonData);
    EXPECT_EQ(Account().PlayerHandle(), "unknown-username");
}

TEST_F(ServicesManager, AnAcceptedHandleIsTheOneTheLocalRacerRacesUnder) {
    Await(Backend().LoginSucceed());
    // A proposal changes the account but not yet the racer, which takes it over when the handle is
    // accepted.
    Await(Backend().GeneratePlayerHandle());
    const std::string proposed = Account().PlayerHandle();
    ASSERT_NE(LocalPlayer().playerHandle, proposed);

    sandbox.Fail("acceptHandleEndPoint", Fault::ErrorCode(7));
    EXPECT_FALSE(Await(Backend().AcceptPlayerHandle()).Success);
    EXPECT_NE(LocalPlayer().playerHandle, proposed);

    const auto accepted = Await(Backend().AcceptPlayerHandle());
    EXPECT_TRUE(accepted.Success);
    EXPECT_EQ(accepted.Data, "Player Handle succeeded");
    EXPECT_EQ(LocalPlayer().playerHandle, proposed);
}

TEST_F(ServicesManager, LoggingOutForgetsTheAccountAndItsStoredSession) {
    Await(Backend().LoginSucceed());
    // Waiting for the decks makes the flag true first, so that finding it false after the logout
    // means something.
    driver.WaitUntil([] { return DecksService::CustomDecksLoaded(); }, "the player's decks");
    Backend().LogOut();
    EXPECT_FALSE(DecksService::CustomDecksLoaded()) << "the next account's decks are loaded anew";
    EXPECT_EQ(Backend().PublicKey() + Backend().PlayfabID(), "");
    EXPECT_EQ(CustodialWalletServicesManager::WalletForLoginService(LoginService::Firebase)->TndToken(), "");
}

}  // namespace
}  // namespace tandor::test
