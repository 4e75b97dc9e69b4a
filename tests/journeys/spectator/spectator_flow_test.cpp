/*
 * Drives the spectator's screens through a live event without running a real race: tests queue
 * replies for the backend, tap a button or raise the race's end, and wait for the view that should
 * follow. Queued replies are used in order, so one limited to a single use can be followed by a
 * standing one. Loops over cases clear the faults first, so no reply leaks into the next case.
 * Views are looked up with Search::All because hidden ones must be found too, and Shown tells
 * whether they are on screen. One test plays a racer through a relay client of its own, which has
 * to be serviced by hand.
 */
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/lobby/choose_game_screen.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/spectator/debug_spectate_ui_controller.h"
#include "client/lobby/spectator/landing_screen_ui.h"
#include "client/lobby/spectator/post_race_sceen.h"
#include "client/lobby/spectator/pre_race_waiting_room.h"
#include "client/lobby/spectator/spectate_ui_controller.h"
#include "client/race/loading/load_race_helper_spectator.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/spectator/spectate_service.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/events.h"
#include "tests/journeys/spectator/spectator_journey.h"

namespace tandor::test {
namespace {

class SpectatorFlow : public SpectatorJourney {
protected:
    SpectatorFlow() { StartToLanding(); }

    Ref<PreRaceWaitingRoom> WaitingRoom() const { return Scenes::Find<PreRaceWaitingRoom>(Search::All); }
    Ref<PostRaceSceen> PostRace() const { return Scenes::Find<PostRaceSceen>(Search::All); }
    // Looks at the whole hierarchy, so a view that is switched on under a hidden parent does not
    // count as shown.
    bool Shown(const Component& view) const { return view.GetObject().IsActiveInHierarchy(); }

    // Raises the event itself, with no race running, which is enough to set off the steps that
    // follow a race.
    void EndTheRace() { RaceDispatcher().On<sim::EventRaceEnded>().Raise(sim::EventRaceEnded{}); }

    /// A racer who makes the event's room, as the first racer to arrive does, and then never loads the race.
    void OpenTheRoom() {
        // The sandbox's relay knows a racer by the backend session alone.
        racer.AuthToken = sandbox.AddPlayer("Ann").cookie;
        relay::ClientSettings settings = RelaySettings::Project();
        settings.fixedRegion = "eu";
        settings.appId = sandbox.Setting("PhotonAppId");
        // A failed ASSERT leaves this helper only; the test that called it goes on, and fails at
        // its next wait for the racer.
        ASSERT_TRUE(racer.ConnectUsingSettings(settings));
        driver.WaitUntil([&] { return ServiceRacer() == relay::ClientState::ConnectedToMaster; }, "the master", 10);
        // The name has to be the room that EventReply gives the spectator, or the two would never
        // meet.
        ASSERT_TRUE(racer.OpJoinOrCreateRoom(PhotonRoomService::GetEnterRoomParams("match-1", 1, settings)));
        driver.WaitUntil([&] { return ServiceRacer() == relay::ClientState::Joined; }, "the racer's room", 10);
    }

    // The racer's client makes progress only when it is serviced. Waits therefore call this in
    // their condition, both to read the state and to keep the racer connected meanwhile.
    relay::ClientState ServiceRacer() {
        racer.Service();
        return racer.State();
    }

    relay::RelayClient racer{RelaySettings::Network()};

    Tracked listener;
};

TEST(SpectatorCountdown, ShowsMinutesWithoutALeadingZeroAndNothingBelowZero) {
    // Whole minutes, a colon and two digits of seconds: 125 is 2 * 60 + 5 and gives "2:05", 754 is
    // 12 * 60 + 34 and gives "12:34". A time already past stays at "0:00".
    const std::vector<std::pair<std::int64_t, std::string>> cases = {{125, "2:05"}, {59, "0:59"}, {60, "1:00"},
                                                                     {0, "0:00"},   {-7, "0:00"}, {754, "12:34"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PreRaceWaitingRoom::TimerText(seconds), text) << seconds;
}

TEST_F(SpectatorFlow, TheLandingViewAnswersEachReplyAndSearchesAgainOnlyWhileItMayStillFindAnEvent) {
    // The text is what the view shows after the first reply, and retries tells whether a second
    // search must follow it.
    struct Case {
        const char* what;
        Fault first;
        std::string text;
        bool retries;
    };
    // Two cases end the search: the error code for no event and an exchange that failed outright.
    // Other error codes, phases that are not ready and unreadable replies leave hope of an event,
    // so the view asks again.
    const std::vector<Case> cases = {
        {"no event", Fault::ErrorCode(134, "There is no live event right now."), "There is no live event right now.",
         false},
        {"a pending event", Fault::Reply(200, EventReply("pending")),
         "Live Event's phase is = pending... calling again.", true},
        {"a finished event", Fault::Reply(200, EventReply("finished")),
         "Live Event's phase is = finished... calling again.", true},
        {"another refusal", Fault::ErrorCode(7, "Busy"), "Waiting for a game to start", true},
        {"an unreadable reply", Fault::Garbage(), "Waiting for a game to start", true},
        {"a failed exchange", Fault::Status(500), "500", false},
    };
    Shot("LandingScreenUI");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        sandbox.ClearFaults();
        sandbox.ForgetRequests();
        // The case's own reply is used up by the first search. The standing answer behind it says
        // that there is no event, which stops a view that retries, so the count ends at exactly
        // two.
        sandbox.Fail("getActiveLiveEvent", Fault(test.first).Times(1));
        sandbox.Fail("getActiveLiveEvent", Fault::ErrorCode(134, "Nothing on").Always());

        driver.Tap("SPECTATE");
        EXPECT_FALSE(driver.CanTap("SPECTATE")) << "A search under way cannot be started again.";
        driver.WaitUntil([&] { return Searches() == 1 && driver.Shows(test.text); }, test.text, 1.5);
        // Together the two waits place the second search between 1 and 2.5 seconds after the first
        // answer was seen.
        driver.Wait(1);
        EXPECT_EQ(Searches(), 1) << "The next search came too soon.";
        driver.Wait(1.5);
        EXPECT_EQ(Searches(), test.retries ? 2 : 1);
        if (test.retries) driver.WaitForText("Nothing on", 2);
        EXPECT_TRUE(driver.CanTap("SPECTATE")) << "The search cannot be made again.";
        // Longer than the pause between two searches, so a search that had wrongly gone on would
        // show up in the count.
        driver.Wait(3);
        EXPECT_EQ(Searches(), test.retries ? 2 : 1) << "The search went on after the event was known to be absent.";
    }
}

TEST_F(SpectatorFlow, AnEventInItsPreRaceOrRaceOpensTheWaitingRoomWithItsRacers) {
    for (const char* phase : {"prerace", "racing"}) {
        SCOPED_TRACE(phase);
        sandbox.ClearFaults();
        sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply(phase, sandbox.Now() + 125)).Times(1));
        driver.Tap("SPECTATE");
        driver.WaitUntil([this] { return Shown(*WaitingRoom()); }, "the waiting room", 3);
        EXPECT_FALSE(Shown(*Scenes::Find<LandingScreenUI>(Search::All)));
        // 125 seconds are left when the reply is made; a second may pass before the view is seen,
        // so "2:04" is accepted too.
        driver.WaitUntil([this] { return driver.Shows("2:05") || driver.Shows("2:04"); }, "the countdown", 3);
        EXPECT_TRUE(driver.Shows("Ann"));
        EXPECT_TRUE(driver.Shows("Bob"));
        EXPECT_TRUE(driver.Shows(PreRaceWaitingRoom::SUBTITLE_SUPPORT_TEXT));
        EXPECT_TRUE(ServiceLocator::Get<SpectateService>()->IsSpectating);
        EXPECT_EQ(ServiceLocator::Get<SpectateService>()->RoomName, "match-1");
        Shot("PreRaceWaitingRoom");

        // Back to the landing view for the next phase.
        ServiceLocator::Get<SpectateService>()->LoadMenuSpectatorScene();
        // The next round taps SPECTATE again, which is possible only once the menu has loaded.
        driver.WaitUntil([this] { return driver.CanTap("SPECTATE"); }, "the landing view", 5);
    }
}

TEST_F(SpectatorFlow, TheCountdownReadsTheServersClockWithAPauseBetweenReadings) {
    // The pre-race ends 60 seconds from the sandbox's time, and the clock served below stands at
    // 30 seconds from it, which leaves 60 - 30 = 30 on the countdown.
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply("prerace", sandbox.Now() + 60)).Times(1));
    // A server whose clock is half a minute ahead of the spectator's and stands still.
    sandbox.Fail("getCurrentTime",
                 Fault::Reply(200, Format(R"({"errorCode":0,"data":{"timestamp":{0}}})", sandbox.Now() + 30)).Always());
    driver.Tap("SPECTATE");
    driver.WaitUntil([this] { return Shown(*WaitingRoom()); }, "the waiting room", 3);
    const int before = sandbox.CountRequests("getCurrentTime");
    driver.Wait(5);
    const int readings = sandbox.CountRequests("getCurrentTime") - before;
    // Eight to eleven readings in five seconds mean a pause of about half a second between them. A
    // reading on every frame would go far over the upper bound.
    EXPECT_GE(readings, 8);
    EXPECT_LE(readings, 11);
    // Five seconds have gone by and the countdown has not moved, which shows that it follows the
    // server's clock and not the local one.
    EXPECT_TRUE(driver.Shows("0:30"));
}

TEST_F(SpectatorFlow, ThePreRaceThatHasEndedShowsTheRacersGettingReadyAndWaitsForTheRoom) {
    // A region that the relay does not have: the room is never joined.
    std::string reply = EventReply("prerace", sandbox.Now() - 30);
    // Swaps the region in place, quotes included, so four characters replace four. If the reply
    // had no "eu", find would give npos and replace would throw, so the test cannot run on with
    // the wrong region unnoticed.
    reply.replace(reply.find("\"eu\""), 4, "\"xx\"");
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, reply).Times(1));
    driver.Tap("SPECTATE");
    driver.WaitForText(PreRaceWaitingRoom::SUBTITLE_RAIDER_GETTING_READY_TEXT, 3);
    EXPECT_TRUE(driver.Shows("0:00"));
    EXPECT_TRUE(driver.Shows("GETTING ON TRACK"));
    EXPECT_FALSE(driver.Shows("THE RACE STARTS IN"));

    // The check is that nothing happens, so it needs enough time for a wrong load to begin.
    driver.Wait(10);
    EXPECT_TRUE(Shown(*WaitingRoom())) << "The race was loaded without its room.";
    EXPECT_FALSE(Shown(*Scenes::Find<SpectatorRaceLoadingScreen>(Search::All)));
}

TEST_F(SpectatorFlow, ARaceWhoseRacersNeverLoadSendsTheSpectatorBackToTheLandingView) {
    // One second of pre-race is left, so the spectator soon tries to enter the room.
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply("prerace", sandbox.Now() + 1)).Times(1));
    driver.Tap("SPECTATE");
    // The spectator comes before the first racer has made the room, and tries again until it is there.
    std::vector<std::int16_t> refusals;
    ServiceLocator::Get<PhotonRoomService>()->EventJoinRoomFailed.Subscribe(
        listener, [&](std::int16_t code) { refusals.push_back(code); });
    driver.WaitUntil([&] { return !refusals.empty(); }, "the spectator's first try", 10);
    // The room has to be missing at the first try, and this is why OpenTheRoom comes only
    // afterwards.
    EXPECT_EQ(refusals.front(), relay::error_code::GAME_DOES_NOT_EXIST);
    OpenTheRoom();
    const auto loading = Scenes::Find<SpectatorRaceLoadingScreen>(Search::All);
    // ServiceRacer stands first in the condition so that it runs at each poll. Were it skipped
    // while the screen is hidden, the racer's connection would go unserviced.
    driver.WaitUntil([&] { return ServiceRacer() == relay::ClientState::Joined && Shown(*loading); },
                     "the spectator's loading screen", 20);
    EXPECT_FALSE(Shown(*WaitingRoom()));
    EXPECT_TRUE(driver.Shows("Ann"));
    EXPECT_TRUE(driver.Shows("Bob"));
    EXPECT_EQ(ServiceLocator::Get<PhotonRoomService>()->PlayerCount(), 1) << "The spectator counted as a racer.";
    Shot("SpectatorRaceLoadingScreen");

    // Taken when the loading screen is first seen, so the measured time is the watch for racers
    // alone, without the tries to join before it.
    const double loadStart = clock.Seconds();
    driver.WaitUntil([this] { return ServiceRacer() == relay::ClientState::Joined && driver.CanTap("SPECTATE"); },
                     "the landing view", 40);
    EXPECT_NEAR(clock.Seconds() - loadStart, LoadRaceHelperSpectator::JOIN_WATCH_SECONDS, 1.5);
    EXPECT_FALSE(Shown(*loading));
    EXPECT_EQ(log.Count("[LoadRaceHelper]::WaitPlayersToLoadScene()::clients with scene loaded"), 0)
        << "Nobody loaded, yet a count was read.";
}

TEST_F(SpectatorFlow, TheRaceEndIsFollowedByThePostRaceViewWhateverTheBackendSays) {
    // The time shown after grows with the number of searches: about 3 seconds with one, and 3 + 3
    // = 6 when the first reply still says "racing". A refusal counts as an answer and opens the
    // view as well.
    struct Case {
        const char* what;
        std::vector<Fault> replies;
        int searches;
        double shownAfter;
    };
    const int64_t now = sandbox.Now();
    const std::vector<Case> cases = {
        {"post-race", {Fault::Reply(200, EventReply("postrace", now - 60, now + 20))}, 1, 3},
        {"still racing",
         {Fault::Reply(200, EventReply("racing", now - 60)),
          Fault::Reply(200, EventReply("postrace", now - 60, now + 20))},
         2,
         6},
        {"a refusal", {Fault::ErrorCode(134, "No event")}, 1, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        sandbox.ClearFaults();
        sandbox.ForgetRequests();
        // Queued in the order of the list and used once each, so the second search in "still
        // racing" gets the post-race reply.
        for (const Fault& reply : test.replies) sandbox.Fail("getActiveLiveEvent", Fault(reply).Times(1));
        const double start = clock.Seconds();
        EndTheRace();
        driver.WaitUntil([this] { return Shown(*PostRace()); }, "the post-race view", 10);
        EXPECT_NEAR(clock.Seconds() - start, test.shownAfter, 0.5);
        EXPECT_EQ(Searches(), test.searches);
        // Leaves the post-race view, so that the next case has to open it anew instead of finding
        // it already shown.
        ServiceLocator::Get<SpectateService>()->LoadMenuSpectatorScene();
        driver.WaitUntil([this] { return !Shown(*PostRace()); }, "the menu", 5);
    }
}

TEST_F(SpectatorFlow, ThePostRaceViewReloadsTheMenuOnceAndTheNewMenuKeepsTheFirstController) {
    // Taken before the menu is reloaded, to be compared with the controller found afterwards.
    const Ref<SpectateUIController> controller = ServiceLocator::Get<SpectateUIController>();
    int menus = 0;
    ServiceLocator::Get<SpectateService>()->MenuLoaded.Subscribe(listener, [&] { ++menus; });

    sandbox.Fail("getActiveLiveEvent", Fault::ErrorCode(134, "No event").Times(1));
    EndTheRace();
    driver.WaitUntil([this] { return Shown(*PostRace()); }, "the post-race view", 10);
    Shot("PostRaceSceen");
    driver.WaitUntil([&] { return menus > 0; }, "the menu", 10);
    // One reload is seen above; the extra seconds would let a second one happen and be counted.
    driver.Wait(5);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(driver.CanTap("SPECTATE"));

    const auto controllers = Scenes::FindAll<SpectateUIController>(Search::All);
    // Asserted because front() on an empty list is undefined.
    ASSERT_EQ(controllers.size(), 1u);
    // The loaded menu must not bring in a second controller or replace the one that is registered,
    // while it does bring exactly one landing view.
    EXPECT_EQ(controllers.front(), controller);
    EXPECT_EQ(ServiceLocator::Get<SpectateUIController>(), controller);
    EXPECT_EQ(Scenes::FindAll<LandingScreenUI>(Search::All).size(), 1u);
}

TEST_F(SpectatorFlow, DisconnectingLeavesTheWaitingRoomForTheMenu) {
    int menus = 0;
    ServiceLocator::Get<SpectateService>()->MenuLoaded.Subscribe(listener, [&] { ++menus; });
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply("prerace", sandbox.Now() + 60)).Times(1));
    driver.Tap("SPECTATE");
    driver.WaitUntil([this] { return Shown(*WaitingRoom()); }, "the waiting room", 3);

    ServiceLocator::Get<SpectateService>()->Disconnect();
    driver.WaitUntil([&] { return menus > 0; }, "the menu", 5);
    // Leaving must load the menu a single time, even though the disconnection and the change of
    // view could each ask for it.
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(Shown(*WaitingRoom()));
    EXPECT_TRUE(driver.CanTap("SPECTATE"));
}

TEST_F(SpectatorFlow, ARelayThatNeverTakesTheSpectatorBackLeadsToItsOwnMenu) {
    sandbox.Fail("getActiveLiveEvent", Fault::Reply(200, EventReply("prerace", sandbox.Now() + 60)).Times(1));
    driver.Tap("SPECTATE");
    driver.WaitUntil([this] { return Shown(*WaitingRoom()); }, "the waiting room", 3);

    const auto reconnection = ServiceLocator::Get<PhotonReconnectionService>();
    // The loop includes its upper end, so it reports one drop more than the permitted attempts:
    // with a limit of 3 there would be 4 drops, and the last finds no attempt left.
    for (int drop = 0; drop <= PhotonReconnectionService::MAX_RECOVERY_ATTEMPTS; ++drop) {
        reconnection->OnDisconnected(relay::DisconnectCause::ClientTimeout);
    }
    driver.WaitUntil([this] { return driver.CanTap("SPECTATE") && !Shown(*WaitingRoom()); }, "the landing view", 5);
    // Giving up has to lead a spectator to the landing view, not to the screen where players
    // choose a game.
    EXPECT_FALSE(TandorScreenManager::IsOpened<ChooseGameScreen>()) << "The spectator was sent to a player's lobby.";
    EXPECT_FALSE(ServiceLocator::Get<SpectateService>()->IsSpectating);
}

TEST_F(SpectatorFlow, TheDebugPanelSpectatesAnyRoomBelowProduction) {
    driver.WaitForText("DEBUG: SPECTATE A ROOM");
    // One step lets the panel work out the state of its buttons before they are checked.
    driver.Step();
    EXPECT_FALSE(driver.CanTap("DebugSpectate/WATCH")) << "It needs a room and a region.";
    driver.Fill("Room", "room-7");
    EXPECT_FALSE(driver.CanTap("DebugSpectate/WATCH"));
    driver.Fill("Region", "eu");
    driver.Step();
    // Leaving before anything is watched leaves the landing view as it is: a search under way goes on.
    sandbox.Fail("getActiveLiveEvent", Fault::Hold());
    // The reply is held back, so the search stays open and SPECTATE stays out of reach. If LEAVE
    // reloaded the menu here, the button could be tapped again.
    driver.Tap("SPECTATE");
    driver.Tap("DebugSpectate/LEAVE");
    driver.Wait(1);
    EXPECT_FALSE(driver.CanTap("SPECTATE"));
    sandbox.ClearFaults();
    driver.Tap("DebugSpectate/WATCH");
    driver.WaitUntil([this] { return Shown(*WaitingRoom()); }, "the waiting room", 3);
    // Its pre-race lasts ten seconds from now.
    driver.WaitUntil([this] { return driver.Shows("0:10") || driver.Shows("0:09"); }, "the countdown", 3);
    // No backend event stands behind a room typed in by hand, so the panel supplies these racers
    // itself.
    EXPECT_TRUE(driver.Shows("randomId1"));
    EXPECT_TRUE(driver.Shows("randomId2"));
    EXPECT_EQ(ServiceLocator::Get<SpectateService>()->RoomName, "room-7");
    Shot("DebugSpectateUIController");

    driver.Tap("DebugSpectate/LEAVE");
    driver.WaitUntil([this] { return driver.CanTap("SPECTATE"); }, "the landing view", 5);
    // LEAVE was tapped twice, but only the second tap had something to leave. The first must not
    // have disconnected anything.
    EXPECT_EQ(log.Count("Disconnecting Spectator"), 1);

    // In production the next menu has no panel.
    ServiceLocator::Get<EnvironmentSettingsProvider>()->SetEnvironment(EnvironmentKind::PROD);
    // The task is kept because the landing view is already shown, so seeing it would not prove
    // that the new menu has loaded.
    const Task<> menu = ServiceLocator::Get<SpectateService>()->LoadMenuSpectatorScene();
    driver.WaitUntil([&] { return menu.IsDone(); }, "the menu", 5);
    EXPECT_FALSE(driver.Shows("DEBUG: SPECTATE A ROOM"));
    const auto debug = Scenes::Find<DebugSpectateUIController>(Search::All);
    // Asks for the objects' own state, so the panel and its button must each be switched off
    // themselves and not merely sit under a hidden parent.
    EXPECT_FALSE(debug->panel->GetObject().IsActiveSelf());
    EXPECT_FALSE(debug->DisconnectButton->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace tandor::test
