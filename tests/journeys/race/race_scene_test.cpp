/*
 * Runs whole races against a sandboxed backend and checks how the race scene joins them, reports
 * how they end and leaves for the menu. The base fixture's helpers enter and start a race, and
 * simulated time is then moved forward. The results are read from the simulation frame, the
 * requests that the backend counted, or the text on screen. Faults and seeds are laid down before
 * the race is entered, since the join and the status polling meet them on the way.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/content/racers/drivon_data.h"
#include "client/race/ai/ai_input.h"
#include "client/race/connection_flow.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/running/entity_view_updater.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/startup/menu_assets_loader_manager.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/relay/room.h"
#include "simulation/model/events.h"
#include "simulation/model/records/race_state.h"
#include "tests/support/race_journey.h"
#include "tests/support/sound_log.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class RaceScene : public RaceJourney {
protected:
    // Looked up anew at each call, because the locator holds no manager once the race has gone
    // back to the menu. A test that still needs it on the way out keeps its own Ref.
    static Ref<RaceSceneSimulationManager> Manager() { return ServiceLocator::Get<RaceSceneSimulationManager>(); }
    // Requests for the race's status that the backend has counted so far. A dropped request counts
    // too, which the test of the lost status relies on.
    int Polls() const { return sandbox.CountRequests("getRaceEndPoint"); }

    /// The quantum steps and the menu loads from now on.
    void Watch() {
        // Other stages report through the same signal, so they are filtered out here. Called after
        // StartRace, the list begins empty and leaves out the steps of joining.
        ConnectionFlowReported().Subscribe(listener, [this](const std::string& stage, const std::string& step) {
            if (stage == "quantum") steps.push_back(step);
        });
        Scenes::Loaded().Subscribe(listener, [this](const std::string& scene) {
            if (scene == MenuAssetsLoaderManager::MENU_SCENE) ++menuLoads;
        });
    }

    // Kept in the order reported, so that a comparison checks the sequence as well as the number
    // of steps.
    std::vector<std::string> steps;
    int menuLoads = 0;
};

TEST_F(RaceScene, JoinsOnceAndStopsPollingWhenTheRaceIsInProgress) {
    CalendarTime started{};
    EnterArena();
    // Into the minute, so that a seed without the seconds shows.
    clock.Advance(60 + 37 - Time::Local().Calendar().second);
    // The clock now stands at second 37 of the next minute: from second 20, say, it moved 97 - 20
    // = 77 seconds. The start is noted while the scene is being arranged, hence the tolerance of
    // one second in the seed below.
    StartRace({.arrangeScene = [&] { started = Time::Local().Calendar(); }});
    FastForward(5);

    // The seed of a race against the computer is the second of the local day at which it started.
    EXPECT_NEAR(Frame().Config().Seed, (started.hour * 60 + started.minute) * 60 + started.second, 1);

    ASSERT_EQ(sandbox.Races(player.id).size(), 1u);
    EXPECT_EQ(sandbox.Races(player.id).front().trackId, "track_01");
    // Five seconds have passed with a single request, so the first answer ended the polling.
    EXPECT_EQ(Polls(), 1);
    EXPECT_EQ(Frame().GetPlayerData(PLAYER)->playfabId, player.id);
    EXPECT_EQ(Frame().GetPlayerData(PLAYER)->selectedDeckCardIDs, DecksService::SelectedDeck()->CardIntIds);
    EXPECT_TRUE(Frame().GetPlayerData(OPPONENT)->isBot);
}

// A deck without cards is as good as none: the player races one of the game's own.
TEST_F(RaceScene, WithoutADeckToPlayThePlayerRacesABuiltInOne) {
    EnterArena();
    // The deck has an id but no cards, so a check for a missing deck alone would let it through.
    // It has to be selected before StartRace, which settles the cards that the player races with.
    DecksService::UpdateSelectedDeck(std::make_shared<DeckView>(DeckView{.Id = "empty"}));
    StartRace();
    std::vector<std::vector<int>> builtIn;
    for (const SharedDeck& deck : DecksService::LocalDBDecks()) builtIn.push_back(deck->CardIntIds);
    // Tells a game without built-in decks apart from a wrong choice among them; the match below
    // would fail for both.
    ASSERT_FALSE(builtIn.empty());
    EXPECT_THAT(builtIn, testing::Contains(Frame().GetPlayerData(PLAYER)->selectedDeckCardIDs));
}

TEST_F(RaceScene, TheWinnerIsKnownToListenersThatSubscribedEarlier) {
    EnterArena();
    std::vector<bool> heard;
    // Subscribed before the race starts, so this handler may run ahead of those that the race
    // adds. The winner must therefore be settled by the time the event reaches any of them.
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(listener,
                                                         [&] { heard.push_back(Manager()->IsLocalPlayerWinner()); });

    StartRace();
    EXPECT_TRUE(Manager()->IsRaceOn());
    FinishRace(PLAYER);
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_FALSE(Manager()->IsRaceOn());
}

// The music is the one of the arena that the backend has selected, here the city's even on the temple's track.
TEST_F(RaceScene, TheMusicOfTheSelectedArenaPlaysFromTheGameplayToTheEnd) {
    // Created before the race, so that it also hears the music that sets in with the gameplay.
    const SoundLog sounds;
    StartRace({.track = TEMPLE_TRACK});
    EXPECT_THAT(sounds.names, testing::Contains(AudioManager::MSC_RaceId_track1));
    EXPECT_THAT(sounds.names, testing::Not(testing::Contains(AudioManager::MSC_RaceId_track2)));

    // Held across the finish, so that the same source is seen playing before it and silent after
    // it.
    const Ref<AudioSource> music = ServiceLocator::Get<AudioManager>()->GetObject().Get<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    FinishRace(PLAYER);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(RaceScene, AFailedJoinGoesBackToTheMenu) {
    sandbox.Fail("joinRaceEndPoint", Fault::Status(500));
    EnterArena();
    // The scene is activated directly, since StartRace is for a race that gets going and this one
    // fails at the join.
    ActivateRaceScene(CITY_TRACK);

    driver.WaitForText("Sorry, something went wrong. JOIN RACE  Error = ");
    WaitForMenu();
    EXPECT_FALSE(SimRunner::Default());
    // Polling belongs to a joined race, so a failed join must not have begun it.
    EXPECT_EQ(Polls(), 0);
}

TEST_F(RaceScene, AStatusThatNeverComesIsGivenUpAfterTwentyPolls) {
    // Each status request is lost, not just the first, so the retries run out. The race itself
    // starts all the same.
    sandbox.Fail("getRaceEndPoint", Fault::Drop().Always());
    StartRace();
    FastForwardUntil([&] { return driver.Shows("Your opponent has disconnected"); }, "the popup", 40);
    // Read as soon as the popup shows: the last retry has been spent and no further request has
    // gone out.
    EXPECT_EQ(Polls(), RaceSceneSimulationManager::RetryCount);

    driver.TapWhenReady("Continue");
    WaitForMenu();
    EXPECT_FALSE(SimRunner::Default());
}

// The cheat kick, the stuck-race popup, the reconnection and the status watch may each ask for the way out.
TEST_F(RaceScene, OnlyTheFirstWayOutOfTheRaceLoadsTheMenu) {
    StartRace();
    Watch();
    // Keeps hold of the manager, so that both calls reach the same object whatever the first does
    // to the locator.
    const Ref<RaceSceneSimulationManager> manager = Manager();
    manager->ShutDownAllAndReturnToMenu();
    manager->ShutDownAllAndReturnToMenu();
    WaitForMenu();
    // Leaves time for a second load to show up; without it the count could be read too early and
    // pass.
    driver.Wait(1);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_THAT(steps, ElementsAre("simulation-shutting-down", "simulation-already-shutdown"));
    EXPECT_FALSE(SimRunner::Default());
}

// The room of a running race is gone: the race is over for this player too.
TEST_F(RaceScene, ARoomThatNoLongerExistsEndsTheRace) {
    StartRace();
    // Calls the failure handler by hand, as though a rejoin had been turned down because the room
    // is gone.
    ServiceLocator::Get<PhotonRoomService>()->OnJoinRoomFailed(relay::error_code::GAME_DOES_NOT_EXIST, "gone");
    WaitForMenu();
    EXPECT_FALSE(SimRunner::Default());
    EXPECT_FALSE(ServiceLocator::TryGet<RaceSceneSimulationManager>());
}

// Only on a test track does the opponent's driver sit idle; elsewhere it plays and steers.
TEST_F(RaceScene, TheAIDriverIsOffOnlyOnATestTrack) {
    // Both tracks run through the same steps, so the expected switch flips from false on the test
    // track to true in the city. Leaving for the menu at the end of each pass lets the next race
    // be entered afresh.
    for (const ShippedTrack& track : {TEST_TRACK, CITY_TRACK}) {
        EnterRace({.track = track, .opponentDrives = true});
        const AIInput* ai = Scenes::Find<SinglePlayerBaseSimulationManager>()->AIDriver();
        ASSERT_TRUE(ai) << track.scene;
        const bool on = track.type != sim::ETrackType::Test;
        EXPECT_EQ(ai->CardsEnabled, on) << track.scene;
        EXPECT_EQ(ai->ManeuversEnabled, on) << track.scene;
        Manager()->ShutDownAllAndReturnToMenu();
        WaitForMenu();
    }
}

TEST_F(RaceScene, TheUICameraIsLookedUpAgainOnceItIsGone) {
    EnterRace();
    EXPECT_FALSE(Manager()->UICamera());
    const auto addCamera = [](const std::string& tag) {
        const Ref<Object> object = Object::Create("Camera " + tag);
        object->tag = tag;
        return object->Add<gfx::Camera>();
    };
    addCamera("MainCamera");
    // A camera with another tag is passed over. The lookup that found nothing is not remembered
    // either, or the camera added next would never be seen.
    EXPECT_FALSE(Manager()->UICamera());
    const Ref<gfx::Camera> first = addCamera(RaceSceneSimulationManager::UI_CAMERA_TAG);
    EXPECT_EQ(Manager()->UICamera(), first);

    const Ref<gfx::Camera> second = addCamera(RaceSceneSimulationManager::UI_CAMERA_TAG);
    EXPECT_EQ(Manager()->UICamera(), first) << "the one found is kept";
    first->GetObject().Destroy();
    // A frame passes before the next lookup, so that the destroyed camera is gone and the search
    // has to run again.
    driver.Step();
    EXPECT_EQ(Manager()->UICamera(), second);
}

// How the race ended decides what is recorded: the rank told to analytics, and the owned racer's record. A race
// that ends for want of play is recorded nowhere, and its AI stays as it was.
enum class Ending { Won, Lost, TimedOut };

class RaceEnding : public RaceScene, public testing::WithParamInterface<Ending> {};

TEST_P(RaceEnding, IsRecordedForTheRankAndTheOwnedRacer) {
    sandbox.SetSeed("/rules/newAccount/racers", "1");
    StartRace();
    const auto racer =
        std::dynamic_pointer_cast<DrivonData>(ServiceLocator::Get<PlayersDataManager>()->GetBotData(player.id));
    ASSERT_TRUE(racer) << "the player races an owned racer";
    // The totals are compared as differences, so the test holds whatever record the seeded racer
    // starts with.
    const int races = racer->TotalRaces, wins = racer->TotalRaceWins, knockOuts = racer->KOs;
    std::vector<int> ranks;
    RaceSceneSimulationManager::RaceFinished().Subscribe(listener, [&](int rank) { ranks.push_back(rank); });
    Racer(PLAYER).Kills = 2;

    if (GetParam() == Ending::TimedOut) {
        // Puts the race in the state of one whose warning has been sent and whose remaining time
        // is zero, so that it ends for inactivity without a long wait.
        sim::GameplayState& race = Frame().Singleton<sim::GameplayState>();
        race.didSendRaceInactivityWarning = true;
        race.raceTimeout.Initialize(sim::Fixed(0));
        WaitForState(sim::EGameplayState::MatchEnd);
    } else {
        FinishRace(GetParam() == Ending::Won ? PLAYER : OPPONENT);
    }

    // A win adds one race, one win and two knock-outs; a loss adds one race and the same two
    // knock-outs; a timeout adds nothing.
    const bool recorded = GetParam() != Ending::TimedOut;
    const bool won = GetParam() == Ending::Won;
    if (recorded) {
        EXPECT_THAT(ranks, ElementsAre(won ? 1 : 2));
    } else {
        EXPECT_THAT(ranks, ElementsAre());
    }
    EXPECT_EQ(Manager()->IsLocalPlayerWinner(), won);
    EXPECT_EQ(Manager()->IsRaceOn(), !recorded) << "the race's end stops the AI";
    EXPECT_EQ(racer->TotalRaces, races + (recorded ? 1 : 0));
    EXPECT_EQ(racer->TotalRaceWins, wins + (won ? 1 : 0));
    EXPECT_EQ(racer->KOs, knockOuts + (recorded ? 2 : 0));
}

INSTANTIATE_TEST_SUITE_P(Endings, RaceEnding, testing::Values(Ending::Won, Ending::Lost, Ending::TimedOut));

TEST_F(RaceScene, SlowFramesKeepRealTime) {
    StartRace();
    const int before = Frame().Number();
    driver.frameSeconds = 0.2;
    driver.Step(10);
    // Ten frames of 0.2 s make two seconds, so exactly two seconds' worth of ticks must have run.
    // A cap on the ticks per frame would leave the race behind the clock.
    EXPECT_EQ(Frame().Number() - before, 2 * sim::TICKS_PER_SECOND);
}

TEST_F(RaceScene, AViewLastsAsLongAsItsEntity) {
    StartRace({.track = TEST_TRACK, .opponentDeck = {"homer"}});
    const auto views = Scenes::Find<EntityViewUpdater>();
    // Gives entities whose name fits the pattern a view with an empty set-up, as the test is about
    // its lifetime and not its look.
    views->AddView("*-projectile", [](Object&, const std::string&) {});
    Place(PLAYER, 60, 0);

    PlayCard(OPPONENT, "homer");
    driver.WaitUntil([] { return Frame().Count<sim::HomingProjectile>() > 0; }, "the shot");
    const Ref<EntityView> view = views->GetView((*Frame().Each<sim::HomingProjectile>()).entity);
    ASSERT_TRUE(view);
    int farewells = 0;
    // Subscribed while the shot is still flying. The count shows that the farewell comes once, and
    // the Ref turning null shows that the view itself is gone.
    view->OnEntityDestroyed.Subscribe(listener, [&] { ++farewells; });

    FastForwardUntil([] { return Frame().Count<sim::HomingProjectile>() == 0; }, "the hit");
    EXPECT_FALSE(view);
    EXPECT_EQ(farewells, 1);
}

}  // namespace
}  // namespace tandor::test
