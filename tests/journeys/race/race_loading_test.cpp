/*
 * Follows a race load from the versus screen to the running simulation, and through the ways it
 * can stop: failure, time limit, cancellation and a lost relay connection. The tests hold, fail or
 * script the sandbox's replies, start the load through LoadRaceHelper, and move a simulated clock
 * on while they watch the screen, the log and the analytics events. Multiplayer cases also play
 * the other clients by changing a fake relay room, whose shared count of loaded scenes decides
 * when the race starts. Live event cases add the pre-race phase and the bets shown while it lasts.
 * Multiplayer mode, the room and the event data are set before the load begins.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/race_loading/race_loading_screen_live_event_layout.h"
#include "client/lobby/sprites/text_widgets.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/analytics_events.h"
#include "tests/support/fake_relay.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

/// An opponent in the room who races an owned racer.
std::shared_ptr<DrivonWrapper> AddOpponentWithOwnedRacer(const std::string& name) {
    const auto playersData = ServiceLocator::Get<PlayersDataManager>();
    // The new opponent joins a copy of the present players, and the whole map is handed back, so
    // the local player and earlier opponents stay in it.
    PlayersDataManager::Players players = playersData->PlayersData();
    DrivonData data;
    data.name = name;
    data.face = data.top_body = data.bottom_body = data.shoulders = data.arms = data.legs = {"KNG", "Gold"};
    const auto racer = std::make_shared<DrivonWrapper>(data);
    players[name] = std::make_shared<PlayerData>();
    players[name]->playfabId = name;
    players[name]->selectedDrivon = racer;
    playersData->AddRoomOpponents(players);
    return racer;
}

// Enters the arena and selects a map, so that a test can start loading at once. The map's id is
// also the first part of the analytics ids that the tests filter by.
class RaceLoading : public RaceJourney {
protected:
    RaceLoading() {
        EnterArena();
        ServiceLocator::Get<GameManager>()->SelectMap("arena_01");
    }

    static Ref<LoadRaceHelper> Loader() { return ServiceLocator::Get<LoadRaceHelper>(); }
    void Load() {
        // The arguments are whether the race is multiplayer, how many players must have the scene
        // loaded, and what to call on failure. Counting the failures, rather than setting a flag,
        // lets a test see that one load reports just one.
        Loader()->LoadRaceScene(false, 1, {listener, [this] { ++failures; }});
    }

    int failures = 0;
};

TEST_F(RaceLoading, TheVersusScreenStandsUntilTheSceneIsUp) {
    // With the content replies held, the scene cannot arrive, so the screen stays open for as long
    // as the test needs to look at it.
    sandbox.Fail("/content/", Fault::Hold().Always());
    Load();
    driver.WaitUntil(TandorScreenManager::IsOpened<RaceLoadingScreen>, "the versus screen");
    const double opened = clock.Seconds();
    const auto mask = [] { return Scenes::Find<RaceLoadingUserAvatarData>(); };
    driver.WaitUntil([&] { return mask() && mask()->avatarImage->sprite; }, "the player's mask");
    // Without a live event the bar fills in five seconds, and stays full while the scene is still coming.
    const auto bar = Scenes::Find<RaceLoadingScreen>()->loadingBar;
    // The time already spent waiting for the mask is taken off, so the bar is read about 2.5 s
    // after the screen was seen open. Half of its five seconds have then gone, and a fill near 0.5
    // lies well inside the bounds.
    driver.Wait(2.5 - (clock.Seconds() - opened));
    EXPECT_THAT(bar->fillAmount, testing::AllOf(testing::Gt(0.4f), testing::Lt(0.9f)));
    EXPECT_TRUE(driver.Shows("TestRacer") && driver.Shows("C-Bot"));
    const auto versus = driver.Find("RaceLoadingScreen/Versus")->Get<TextWithShadow>();
    EXPECT_EQ(versus->text1->Text(), "VS");
    EXPECT_EQ(versus->text2->Text(), "VS");
    Shot("RaceLoadingScreen");

    // This brings the total to about 5.5 s, past the point where the bar is full, while the
    // content is still held.
    driver.Wait(3);
    EXPECT_EQ(bar->fillAmount, 1);

    sandbox.ClearFaults();
    driver.WaitUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    // False means there was no load left to cancel: once the race runs, the helper is done.
    EXPECT_FALSE(Loader()->CancelLoadRace());

    // The analytics service hears each step of the load, in order.
    driver.WaitUntil([&] { return log.Count("Events have been sent.") > 0; }, "a batch of events", 70);
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_01:race-load:"),
                testing::ElementsAre("vs-screen:show:singleplayer", "download-drivons-start",
                                     "download-drivons-end:all-downloaded", "loading-addressables-scene",
                                     "loading-addressables-scene:success", "race-scene:activating",
                                     "race-scene:activation-complete", "load-completed"));
}

TEST_F(RaceLoading, ARelayConnectionLostForGoodClosesTheVersusScreen) {
    sandbox.Fail("/content/", Fault::Hold().Always());
    // The mode is set on the game manager as well as passed to the load below.
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Loader()->LoadRaceScene(true, 2, {listener, [this] { ++failures; }});
    driver.WaitUntil(TandorScreenManager::IsOpened<RaceLoadingScreen>, "the versus screen");

    // A rejected authentication stands for a loss that reconnecting cannot mend, so the screen has
    // to close within two frames.
    ServiceLocator::Get<PhotonReconnectionService>()->OnDisconnected(relay::DisconnectCause::InvalidAuthentication);
    driver.Step(2);
    EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    // Closing the screen does not end the load itself, so there is still one to cancel. Cancelling
    // before the faults are cleared keeps the released content from carrying the load on to a
    // race.
    EXPECT_TRUE(Loader()->CancelLoadRace());
    sandbox.ClearFaults();
    driver.WaitUntil([&] { return !AnalyticsEvents(sandbox, "arena_01:race-load:vs-screen:connection-lost").empty(); },
                     "the report", 70);
    // The longer prefix keeps the screen's own steps and leaves out those of the downloads.
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_01:race-load:vs-screen:"),
                testing::ElementsAre("show:multiplayer", "connection-lost"));
}

TEST_F(RaceLoading, TheOtherPlayersOwnedRacersAreFetchedOneAfterTheOtherBeforeTheScene) {
    const auto playersData = ServiceLocator::Get<PlayersDataManager>();
    PlayersDataManager::Players players = playersData->PlayersData();
    std::vector<std::shared_ptr<DrivonWrapper>> racers;
    for (const std::string name : {"Rival", "Second"}) {
        DrivonData data;
        data.name = name;
        data.face = data.top_body = data.bottom_body = data.shoulders = data.arms = data.legs = {"KNG", "Gold"};
        racers.push_back(std::make_shared<DrivonWrapper>(data));
        players[name] = std::make_shared<PlayerData>();
        players[name]->playfabId = name;
        players[name]->selectedDrivon = racers.back();
    }
    // Both rivals are handed over in one call, so the loader has two racers to fetch in the same
    // load.
    playersData->AddRoomOpponents(players);

    Load();
    driver.WaitUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    for (const auto& racer : racers) EXPECT_TRUE(racer->isDrivonDownloaded) << racer->botData->name;
    // Keeps the text after the tag of each matching log line, in log order. Fetching side by side
    // could put both starts before the first finish, so the strict sequence below shows that the
    // second download waits for the first.
    std::vector<std::string> downloads;
    const std::string_view tag = ":DownloadDrivon():";
    for (const std::string& line : log.Lines()) {
        if (const auto at = line.find(tag); at != std::string::npos) downloads.push_back(line.substr(at + tag.size()));
    }
    EXPECT_THAT(downloads, testing::ElementsAre("Start downloading drivon: Rival", "Finish loading drivon: Rival",
                                                "Start downloading drivon: Second", "Finish loading drivon: Second"));
}

TEST_F(RaceLoading, ARacerThatIsNotInByTheTimeLimitIsGoneWithoutAndTheSceneStillHasItsTime) {
    const auto racer = AddOpponentWithOwnedRacer("Rival");
    sandbox.Fail("/content/", Fault::Hold().Always());
    Load();
    // Half a second past the limit the load has given up on the racer but must still be alive. If
    // the scene shared that limit, the load would have failed by now, and the failure count below
    // would not be 0.
    driver.Wait(RemoteConfigs::Get<GameTimersConfig>().TryToDownloadOpponentsDrivonsTimer + 0.5);
    EXPECT_FALSE(racer->isDrivonDownloaded);
    sandbox.ClearFaults();
    driver.WaitUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    EXPECT_EQ(failures, 0);
    driver.WaitUntil([&] { return log.Count("Events have been sent.") > 0; }, "a batch of events", 70);
    // Other steps are reported too; the two that matter are the timeout of the racers and the
    // success of the scene after it.
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_01:race-load:"),
                testing::IsSupersetOf({"download-drivons-end:timeout-reached", "loading-addressables-scene:success"}));
}

TEST_F(RaceLoading, AFailedOrCancelledLoadStaysInTheMenu) {
    // An error status fails the load at once, unlike a held reply, which has to run into the time
    // limit.
    sandbox.Fail("/content/", Fault::Status(500).Always());
    Load();
    driver.WaitForText("Error loading the Race: Please clean cookies and refresh. Error: ");
    EXPECT_EQ(failures, 1);
    driver.WaitUntilGone("C-Bot");

    sandbox.ClearFaults();
    Load();
    // Cancelled in the same frame in which it began. The three seconds after it give a load that
    // ignored the cancel time to bring up the scene, and the count staying at 1 shows that a
    // cancel is not reported as a failure.
    EXPECT_TRUE(Loader()->CancelLoadRace());
    FastForward(3);
    EXPECT_FALSE(Scenes::IsLoaded(CITY_TRACK.scene));
    EXPECT_EQ(failures, 1);
}

TEST_F(RaceLoading, ASceneThatNeverComesOrAMissingMapFailsTheLoadInTime) {
    const std::string alert = "Error loading the Race: Please clean cookies and refresh. Error: ";
    sandbox.Fail("/content/", Fault::Hold().Always());
    Load();
    const int limit = RemoteConfigs::Get<GameTimersConfig>().TryToDownloadOpponentsDrivonsTimer;
    // Taken after the load has begun, so the time measured until the failure cannot come out
    // longer than the load's own wait.
    const double start = clock.Seconds();
    // Each frame waits for the held replies, so long frames keep the wait short.
    driver.frameSeconds = Time::MAX_DELTA;
    driver.WaitUntil([&] { return failures > 0; }, "the time limit", limit + 2);
    driver.frameSeconds = Driver::FRAME_SECONDS;
    EXPECT_GE(clock.Seconds() - start, limit);
    driver.WaitForText(alert, 1);
    EXPECT_EQ(failures, 1);

    // The held replies are let go after the failure, which is when a forgotten request could still
    // bring the scene up.
    sandbox.ClearFaults();
    FastForward(3);
    EXPECT_FALSE(Scenes::IsLoaded(CITY_TRACK.scene)) << "A late scene must not be activated after the failure.";
    EXPECT_FALSE(SimRunner::Default());

    // The list is replaced by a single entry that still answers to the selected map id but points
    // to an asset that does not exist. The load then fails on the asset rather than on the map's
    // name.
    ServiceLocator::Get<GameManager>()->mapAssets = {
        {sim::AssetHandle<sim::Map>{sim::AssetIdOf("maps/none")}, "arena_01"}};
    ServiceLocator::Get<GameManager>()->SelectMap("arena_01");
    Load();
    // The count carries on from the first failure, so the second load brings it to 2.
    driver.WaitUntil([&] { return failures == 2; }, "the failure step");
    EXPECT_THAT(driver.Texts(),
                testing::Contains(testing::HasSubstr(alert + "Missing simulation asset: the selected map")));
}

TEST_F(RaceLoading, TheWaitForPlayersWhoNeverCountThemselvesInEndsOnAWholeSecond) {
    FakeRelay relay;
    // As a plain member of the room, this client does not count itself in until the count has been
    // opened by someone else.
    relay.room->master = false;
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Loader()->LoadRaceScene(true, 3, {listener, [this] { ++failures; }});
    driver.WaitUntil([&] { return log.Count("waiting to activate it.") > 0; }, "the race scene");

    // The count arrives in a frame 0.9 s into a second of the device's clock, and this client counts itself in.
    const double arrival = std::floor(clock.Seconds()) + 1.9;
    // The clock jumps to one frame before the arrival, and the step after the count is set covers
    // the rest. If the clock reads 100.3, the arrival is at 101.9 and the jump ends a frame short
    // of it.
    clock.Advance(arrival - driver.frameSeconds - clock.Seconds());
    relay.room->properties[LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE] = 1;
    driver.Step();
    // The client has raised the count from 1 to 2, but three players are expected, so the wait can
    // end by time alone.
    ASSERT_EQ(relay.room->properties[LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE], 2);

    // The wait counts whole seconds from the whole second in which it began.
    const double end =
        std::floor(arrival) + RemoteConfigs::Get<GameTimersConfig>().TryToDownloadOpponentsDrivonsTimer + 1;
    const auto started = [&] { return log.Count("StartQuantumGame()") > 0; };
    driver.Wait(end - clock.Seconds() - 0.05);
    EXPECT_FALSE(started());
    driver.Wait(0.1);
    EXPECT_TRUE(started());
}

// A master that never counts itself in holds nobody for ever; and a start that gives no race fails the load rather
// than show a race scene with nothing running in it.
TEST_F(RaceLoading, AWaitForAMasterWhoNeverCountsEndsAndAStartWithoutARaceFailsTheLoad) {
    FakeRelay relay;
    relay.room->master = false;
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Loader()->LoadRaceScene(true, 2, {listener, [this] { ++failures; }});
    driver.WaitUntil([&] { return log.Count("waiting to activate it.") > 0; }, "the race scene");

    const double limit = RemoteConfigs::Get<GameTimersConfig>().TryToDownloadOpponentsDrivonsTimer;
    const auto started = [&] { return log.Count("StartQuantumGame()") > 0; };
    // One second before the limit the client must still be waiting. The three seconds allowed next
    // reach to two seconds past the limit.
    driver.Wait(limit - 1);
    EXPECT_FALSE(started());
    driver.WaitUntil(started, "the race's start", 3);
    // The race start was tried although the count was never opened: a member who is not the master
    // leaves the property alone, even when its wait runs out.
    EXPECT_FALSE(relay.room->properties.contains(LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE));

    // This relay has no room to start a race in.
    driver.WaitForText(
        "Error loading the Race: Please clean cookies and refresh. Error: The race could not be started.");
    EXPECT_EQ(failures, 1);
    // The failed start must leave no simulation manager registered behind it.
    EXPECT_FALSE(ServiceLocator::TryGet<RaceSceneSimulationManager>());
}

TEST_F(RaceLoading, AClientThatBecomesTheMasterBeforeAnyoneCountedCountsItselfIn) {
    FakeRelay relay;
    relay.room->master = false;
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Loader()->LoadRaceScene(true, 2, {listener, [this] { ++failures; }});
    // The loader subscribes to the master switch when its wait begins. An event raised earlier
    // would find no listener and be lost.
    driver.WaitUntil([&] { return relay.room->EventOnMasterPlayerSwitched.HasListeners(); }, "the wait for the others");
    EXPECT_FALSE(relay.room->properties.contains(LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE));

    // The room's flag changes before the event is raised, so a listener that asks the room finds
    // the new master. The count is checked with no frame in between, which means the client counts
    // itself in while the event is being raised.
    relay.room->master = true;
    relay.room->EventOnMasterPlayerSwitched.Raise(RoomPlayer{.IsLocal = true});
    EXPECT_EQ(relay.room->properties[LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE], 1);

    // Counted once, it waits for the other, who may still come back and count itself in.
    const auto started = [&] { return log.Count("StartQuantumGame()") > 0; };
    driver.Wait(1);
    // Still 1 after a second of frames: being the master does not make the client count itself
    // again.
    EXPECT_EQ(relay.room->properties[LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE], 1);
    EXPECT_FALSE(started());
    relay.room->properties[LoadRaceHelper::PLAYERS_WITH_LOADED_SCENE] = 2;
    driver.Step();

    // Everyone is in, and the race starts after a pause for the last one's scene to settle.
    const double pause = RemoteConfigs::Get<GameTimersConfig>().WaitTimeWhenEveryoneLoadedRaceScene;
    // Guards the check below: with a very short pause, waiting until 0.2 s before its end would
    // show next to nothing.
    ASSERT_GT(pause, 0.5);
    driver.Wait(pause - 0.2);
    EXPECT_FALSE(started());
    driver.WaitUntil(started, "the race's start", 0.5);
}

// The race of a live event loads only once the event's pre-race phase is over.
TEST_F(RaceLoading, ALiveEventsRaceWaitsForTheEndOfThePreracePhase) {
    FakeRelay relay;
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Backend()->LiveEventData =
        std::make_shared<LiveEventData>(LiveEventData{.id = "event", .preraceEndAt = TimeService::NowLong() + 20});
    // One expected player means there is nobody to wait for, so what holds the load back is the
    // phase.
    Loader()->LoadRaceScene(true, 1, {listener, [this] { ++failures; }});

    const auto loaded = [&] { return log.Count("waiting to activate it.") > 0; };
    // At 18 s the phase of 20 s is still running. The 15 s allowed afterwards cover its end and
    // the loading of the scene.
    FastForward(18);
    EXPECT_FALSE(loaded()) << "the scene came before the end of the phase";
    FastForwardUntil(loaded, "the race scene", 15);
    EXPECT_EQ(failures, 0);
}

TEST_F(RaceLoading, ALiveEventShowsTheRivalTheCountdownAndTheBets) {
    const auto players = ServiceLocator::Get<PlayersDataManager>();
    PlayersDataManager::Players both = players->PlayersData();
    both["rival"] = std::make_shared<PlayerData>();
    // The handle holds something that looks like a markup tag. It must appear on the screen letter
    // for letter.
    both["rival"]->playerHandle = "<b>Vex";
    both["rival"]->deckIconId = "tek";
    players->AddRoomOpponents(both);

    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Backend()->LiveEventData =
        std::make_shared<LiveEventData>(LiveEventData{.id = "event", .preraceEndAt = TimeService::NowLong() + 125});
    sandbox.Fail(
        "getBettingRound",
        Fault::Reply(200,
                     R"({"errorCode":0,"data":{"id":"round","configs":{"bettingRewardRules":{"raceWinner":0.5}}}})")
            .Always());
    // The player's side has 30 staked on it and the rival's 10. The odds are the player's share,
    // 30 / (30 + 10) = 75.00%. The pool is the rival's 10, and the price is the winner's part of
    // it, 10 x 0.5 = 5.00. The countdown began at 125 s, so it reads 02:05 or 02:04 by now.
    sandbox.Fail("getBettingSummary", Fault::Reply(200, R"({"errorCode":0,"data":{")" + player.id +
                                                            R"(":{"amount":30},"rival":{"amount":10}}})")
                                          .Always());

    Loader()->LoadRaceScene(true, 2);
    driver.WaitForText("75.00%");
    EXPECT_THAT(driver.TextOf("Bets"), testing::ContainsRegex("02:0[45] .* 10 .* 5.00 "));
    EXPECT_TRUE(driver.Shows("<b>Vex"));
    // The challenger's side is the player's own, as in a race against the computer.
    std::vector<std::string> challengers;
    // There is one such object for each side of the screen. Filtering by user1 leaves the
    // challenger's, which must carry the local player's handle.
    for (const auto& side : Scenes::FindAll<RaceLoadingUserAvatarData>()) {
        if (side->UserType == RaceLoadingBaseAvatarData::UserTypes::user1)
            challengers.push_back(side->playerHandleText->Text());
    }
    EXPECT_THAT(challengers, testing::ElementsAre(player.handle));
    Shot("RaceLoadingScreenLiveEventLayout");

    // Shown again before its next refresh, the layout refreshes the bets every 3 s once, not twice.
    const Ref<RaceLoadingScreenLiveEventLayout> bets = driver.Find("Bets")->Get<RaceLoadingScreenLiveEventLayout>();
    bets->HideLayout();
    driver.Wait(1);
    bets->ShowLayout(Backend()->LiveEventData);
    const int before = sandbox.CountRequests("getBettingSummary");
    // Ten seconds hold three or four refreshes at 3 s each, and one more is allowed for the edges.
    // Had the loop from before the hiding lived on beside the new one, there would be at least
    // six.
    driver.Wait(10);
    const int refreshes = sandbox.CountRequests("getBettingSummary") - before;
    EXPECT_GE(refreshes, 3);
    EXPECT_LE(refreshes, 5);
    EXPECT_TRUE(driver.Shows("75.00%"));

    // Only the screen is let reach the end of the phase.
    Loader()->CancelLoadRace();
    FastForward(126);
    EXPECT_FALSE(driver.Find("Bets"));
}

TEST_F(RaceLoading, TheBetsTryTheRoundTenTimesAndShowWhatEachSummarySays) {
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    // A phase of 900 s outlasts the whole test, so the layout is not closed by the countdown.
    Backend()->LiveEventData =
        std::make_shared<LiveEventData>(LiveEventData{.id = "event", .preraceEndAt = TimeService::NowLong() + 900});
    sandbox.Fail("/content/", Fault::Hold().Always());
    sandbox.Fail("getBettingRound", Fault::ErrorCode(7).Always());
    Loader()->LoadRaceScene(true, 2);
    driver.WaitUntil([&] { return driver.Find("Bets") != nullptr; }, "the bets");
    const Ref<RaceLoadingScreenLiveEventLayout> bets = driver.Find("Bets")->Get<RaceLoadingScreenLiveEventLayout>();
    const auto shown = [&] {
        return bets->poolText->Text() + " " + bets->priceText->Text() + " " + bets->oddsText->Text();
    };
    driver.Wait(20);
    // Twenty seconds are enough for the retries to run out. Without a round there is nothing to
    // ask a summary for, so that request is not made and the texts keep their dashes.
    EXPECT_EQ(sandbox.CountRequests("getBettingRound"), RaceLoadingScreenLiveEventLayout::RetryCount);
    EXPECT_EQ(sandbox.CountRequests("getBettingSummary"), 0);
    EXPECT_EQ(shown(), "- - -");

    // Clearing the faults also lets go of the content, so the hold is set again each time, or the
    // scene could load in the middle of the cases.
    const auto serve = [&](const std::string& stakes) {
        sandbox.ClearFaults();
        sandbox.Fail("/content/", Fault::Hold().Always());
        sandbox.Fail("getBettingRound", Fault::Reply(200, R"({"errorCode":0,"data":{"id":"round","configs":{)"
                                                          R"("bettingRewardRules":{"raceWinner":0.5}}}})")
                                            .Always());
        sandbox.Fail("getBettingSummary", Fault::Reply(200, R"({"errorCode":0,"data":{)" + stakes + "}}").Always());
    };
    // The stakes are the inside of the summary's data object, and the shown text is pool, price
    // and odds in that order. Most cases expect a further refresh, so that is the default.
    struct Case {
        std::string stakes, shown;
        bool refreshes = true;
    };
    const std::string own = R"(")" + player.id + R"(":)";
    // The pool follows the rival's stake alone: 10 gives a price of 5.00 whether the player's side
    // has 30 or 0. The odds follow both: 30 of 30 is 100.00%, and 0 of 10 is 0.00%.
    const Case cases[] = {
        {own + R"({"amount":30},"rival":{"amount":10})", "10 5.00 75.00%"},
        {own + R"({"amount":30},"rival":{"amount":0})", "0 0.00 100.00%"},
        {own + R"({"amount":0},"rival":{"amount":10})", "10 5.00 0.00%"},
        // With nothing at stake there are no odds.
        {own + R"({"amount":0},"rival":{"amount":0})", "- - -"},
        {"", "- - -"},
        // A summary that cannot be read is not asked for again.
        {own + R"({"amount":"lots"})", "- - -", false},
    };
    for (const Case& c : cases) {
        serve(c.stakes);
        sandbox.ForgetRequests();
        bets->ShowLayout(Backend()->LiveEventData);
        driver.WaitUntil([&] { return sandbox.CountRequests("getBettingSummary") > 0; }, "the summary");
        // The first request is dropped from the count. The four seconds that follow have room for
        // one refresh at 3 s but not for a second at 6 s, so the count is 1 where refreshing goes
        // on and 0 where it has stopped.
        sandbox.ForgetRequests();
        driver.Wait(4);
        EXPECT_EQ(shown(), c.shown) << c.stakes;
        EXPECT_EQ(sandbox.CountRequests("getBettingSummary"), c.refreshes ? 1 : 0) << c.stakes;
    }
    Loader()->CancelLoadRace();
    sandbox.ClearFaults();
}

// Built on the plain journey because RaceLoading enters the arena in its constructor, before a
// test body could seed the setting.
class RaceLoadingWithoutOwnedRacers : public RaceJourney {};

TEST_F(RaceLoadingWithoutOwnedRacers, NoOpponentsRacerIsFetched) {
    sandbox.SetSeed("/configs/general_settings/DrivonsEnabled", "false");
    EnterArena();
    ServiceLocator::Get<GameManager>()->SelectMap("arena_01");
    ASSERT_FALSE(RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled);
    // An opponent with an owned racer is there to be fetched, so an empty download log is due to
    // the setting and not to a lack of racers.
    AddOpponentWithOwnedRacer("Rival");

    ServiceLocator::Get<LoadRaceHelper>()->LoadRaceScene(false, 1);
    driver.WaitUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
    EXPECT_EQ(log.Count(":DownloadDrivon():"), 0);
    driver.WaitUntil([&] { return log.Count("Events have been sent.") > 0; }, "a batch of events", 70);
    // The download step is still reported as complete when it had nothing to do.
    EXPECT_THAT(AnalyticsIds(sandbox, "arena_01:race-load:"), testing::Contains("download-drivons-end:all-downloaded"));
}

}  // namespace
}  // namespace tandor::test
