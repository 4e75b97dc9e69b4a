/*
 * Hands the client's StartSimulationService the event codes of a room's referee directly, with no
 * relay running, and checks where the player ends up. Most cases start a race through the
 * RaceJourney fixture, raise one code, and then watch three signs: whether the race's scene
 * manager is registered, whether a default SimRunner exists, and which popup or screen is open.
 * Timing is measured against the client's own constants, so a changed delay moves the checks with
 * it.
 */
#include "client/app/content/menu_loader.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/records/live_event_data.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/start_simulation_service.h"
#include "client/screens/alerts/global_alert_controller.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

/// What the room's referee tells a racer, as the relay hands it on from the server.
class RefereeEvents : public RaceJourney {
protected:
    // Calls the handler that takes relay events, with the code narrowed to the byte it expects and
    // 0 as the second argument, so the client reacts without any room or connection.
    static void FromTheServer(StartSimulationService::PhotonEventCode code) {
        ServiceLocator::Get<StartSimulationService>()->OnEvent(static_cast<std::uint8_t>(code), 0);
    }
    static bool InRace() { return ServiceLocator::ContainsInstanceOf<RaceSceneSimulationManager>(); }

    using Code = StartSimulationService::PhotonEventCode;
};

TEST_F(RefereeEvents, AStuckRaceIsLeftByItsPopupsContinue) {
    StartRace();
    FromTheServer(Code::ReleaseStuckWaitingPlayers);
    driver.WaitForText("Your opponent has disconnected", 2);
    EXPECT_TRUE(InRace());
    driver.TapWhenReady("ErrorPopup/Continue");
    driver.WaitUntil([] { return !InRace(); }, "the way out of the race", 5);
    EXPECT_FALSE(SimRunner::Default());
}

TEST_F(RefereeEvents, AStuckRaceIsLeftWhenItsPopupHidesItself) {
    StartRace();
    FromTheServer(Code::ReleaseStuckWaitingPlayers);
    driver.WaitForText("Your opponent has disconnected", 2);
    // Stops one second short of the hiding time to show that the race is still there, then allows
    // three more, so the exit has to fall around AUTO_HIDE_SECONDS and not at the popup's opening.
    driver.Wait(GlobalAlertController::AUTO_HIDE_SECONDS - 1);
    EXPECT_TRUE(InRace());
    driver.WaitUntil([] { return !InRace(); }, "the way out of the race", 3);
    EXPECT_FALSE(SimRunner::Default());
}

TEST_F(RefereeEvents, AGhostQuitsWithAFailureWhereAPlayerWouldGoBackToTheMenu) {
    StartRace();
    ServiceLocator::Get<GameManager>()->SetIsGhostAI(true);
    FromTheServer(Code::ReleaseStuckWaitingPlayers);
    driver.WaitUntil([] { return Engine::Current().QuitStatus().has_value(); }, "the quit",
                     GlobalAlertController::AUTO_HIDE_SECONDS + 2);
    EXPECT_EQ(Engine::Current().QuitStatus(), EXIT_FAILURE);
    EXPECT_EQ(log.Count("The ghost leaves a race that did not end."), 1);
    // The extra second gives a return to the menu time to happen, so that its absence means
    // something.
    driver.Wait(1);
    EXPECT_FALSE(InRace());
    EXPECT_FALSE(Scenes::IsLoaded(MenuLoader::MENU_SCENE));
}

TEST_F(RefereeEvents, OnTheLoadingScreenAStuckRaceGoesBackToTheArenaLobby) {
    EnterArena();
    ServiceLocator::Get<GameManager>()->SelectMap("arena_01");
    // Held content requests keep the loading from finishing, so the code arrives while the versus
    // screen is still open. The fault must be in place before LoadRaceScene asks for content.
    sandbox.Fail("/content/", Fault::Hold().Always());
    ServiceLocator::Get<LoadRaceHelper>()->LoadRaceScene(false, 1, {listener, [] {}});
    driver.WaitUntil([] { return TandorScreenManager::IsOpened<RaceLoadingScreen>(); }, "the versus screen");
    FromTheServer(Code::ReleaseStuckWaitingPlayers);
    driver.WaitForText("Your opponent has disconnected", 2);
    driver.WaitUntil([] { return TandorScreenManager::IsOpened<ArenaLobbyScreen>(); }, "the arena lobby", 3);
    EXPECT_FALSE(TandorScreenManager::IsOpened<RaceLoadingScreen>());
    EXPECT_EQ(driver.TextOf("ErrorPopup"), "CAUTION! Your opponent has disconnected Continue");
    // Once the held content is let through, the abandoned load could still go on to start a race;
    // three seconds later there must be none.
    sandbox.ClearFaults();
    FastForward(3);
    EXPECT_FALSE(SimRunner::Default());
    EXPECT_FALSE(InRace());
}

TEST_F(RefereeEvents, ALiveEventRacesOnWithoutAPopup) {
    StartRace();
    ServiceLocator::Get<BEServicesManager>()->LiveEventData = std::make_shared<LiveEventData>();
    FromTheServer(Code::ReleaseStuckWaitingPlayers);
    // Two seconds past the hiding time, both a popup and the exit that follows it would have
    // shown.
    driver.Wait(GlobalAlertController::AUTO_HIDE_SECONDS + 2);
    EXPECT_FALSE(driver.CanTap("ErrorPopup/Continue"));
    EXPECT_TRUE(InRace());
    EXPECT_TRUE(SimRunner::Default());
}

TEST_F(RefereeEvents, ACheaterIsSentOutOfTheRaceThreeSecondsLater) {
    StartRace();
    FromTheServer(Code::EndGameByCheat);
    // The kick may come from half a second before KickFromGameDelay to one second after it, as 1.5
    // s are allowed from here.
    driver.Wait(StartSimulationService::KickFromGameDelay - 0.5);
    EXPECT_TRUE(InRace());
    driver.WaitUntil([] { return !InRace(); }, "the kick", 1.5);
    EXPECT_FALSE(SimRunner::Default());
}

}  // namespace
}  // namespace tandor::test
