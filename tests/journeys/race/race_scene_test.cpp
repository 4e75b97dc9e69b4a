#include "client/app/audio/audio_manager.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/entity_view_updater.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/events.h"
#include "tests/support/race_journey.h"
#include "tests/support/sound_log.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class RaceScene : public RaceJourney {
protected:
    static Ref<RaceSceneSimulationManager> Manager() { return ServiceLocator::Get<RaceSceneSimulationManager>(); }
    int Polls() const { return sandbox.CountRequests("getRaceEndPoint"); }
};

TEST_F(RaceScene, JoinsOnceAndStopsPollingWhenTheRaceIsInProgress) {
    StartRace();
    FastForward(5);

    ASSERT_EQ(sandbox.Races(player.id).size(), 1u);
    EXPECT_EQ(sandbox.Races(player.id).front().trackId, "track_01");
    EXPECT_EQ(Polls(), 1);
    EXPECT_EQ(Frame().GetPlayerData(PLAYER)->playfabId, player.id);
    EXPECT_EQ(Frame().GetPlayerData(PLAYER)->selectedDeckCardIDs, DecksService::SelectedDeck()->CardIntIds);
    EXPECT_TRUE(Frame().GetPlayerData(OPPONENT)->isBot);
}

TEST_F(RaceScene, TheWinnerIsKnownToListenersThatSubscribedEarlier) {
    EnterArena();
    std::vector<bool> heard;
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
    const SoundLog sounds;
    StartRace({.track = TEMPLE_TRACK});
    EXPECT_THAT(sounds.names, testing::Contains(AudioManager::MSC_RaceId_track1));
    EXPECT_THAT(sounds.names, testing::Not(testing::Contains(AudioManager::MSC_RaceId_track2)));

    const Ref<AudioSource> music = ServiceLocator::Get<AudioManager>()->GetObject().Get<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    FinishRace(PLAYER);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(RaceScene, AFailedJoinGoesBackToTheMenu) {
    sandbox.Fail("joinRaceEndPoint", Fault::Status(500));
    EnterArena();
    ActivateRaceScene(CITY_TRACK);

    driver.WaitForText("Sorry, something went wrong. JOIN RACE  Error = ");
    WaitForMenu();
    EXPECT_FALSE(SimRunner::Default());
    EXPECT_EQ(Polls(), 0);
}

TEST_F(RaceScene, AStatusThatNeverComesIsGivenUpAfterTwentyPolls) {
    sandbox.Fail("getRaceEndPoint", Fault::Drop().Always());
    StartRace();
    FastForwardUntil([&] { return driver.Shows("Your opponent has disconnected"); }, "the popup", 40);
    EXPECT_EQ(Polls(), RaceSceneSimulationManager::RetryCount);

    driver.TapWhenReady("Continue");
    WaitForMenu();
    EXPECT_FALSE(SimRunner::Default());
}

TEST_F(RaceScene, SlowFramesKeepRealTime) {
    StartRace();
    const int before = Frame().Number();
    driver.frameSeconds = 0.2;
    driver.Step(10);
    EXPECT_EQ(Frame().Number() - before, 2 * sim::TICKS_PER_SECOND);
}

TEST_F(RaceScene, AViewLastsAsLongAsItsEntity) {
    StartRace({.track = TEST_TRACK, .opponentDeck = {"homer"}});
    const auto views = Scenes::Find<EntityViewUpdater>();
    views->AddView("*-projectile", [](Object&, const std::string&) {});
    Place(PLAYER, 60, 0);

    PlayCard(OPPONENT, "homer");
    driver.WaitUntil([] { return Frame().Count<sim::HomingProjectile>() > 0; }, "the shot");
    const Ref<EntityView> view = views->GetView((*Frame().Each<sim::HomingProjectile>()).entity);
    ASSERT_TRUE(view);
    int farewells = 0;
    view->OnEntityDestroyed.Subscribe(listener, [&] { ++farewells; });

    FastForwardUntil([] { return Frame().Count<sim::HomingProjectile>() == 0; }, "the hit");
    EXPECT_FALSE(view);
    EXPECT_EQ(farewells, 1);
}

}  // namespace
}  // namespace tandor::test
