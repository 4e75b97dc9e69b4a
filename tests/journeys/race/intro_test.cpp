/*
 * Takes races through their intro cinematic into the countdown and checks what can end it: running
 * out, a key press, or the opponent's command. The fixture enters the race and waits for the
 * timeline, the tests move time on with FastForward, and then they compare the game state and the
 * main camera. Counts of logged events show what the state alone cannot, such as a skip sent
 * twice.
 */
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/intro/cinematic_state_view.h"
#include "platform/engine/render/scene/fog.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using enum sim::EGameplayState;

class Intro : public RaceJourney {
protected:
    // The main camera counts as the race camera once its object carries a CameraController.
    static bool RaceCameraShows() {
        return static_cast<bool>(gfx::Camera::Main()->GetObject().Get<CameraController>());
    }

    // Returns only once the timeline is playing, so the seconds a test then fast-forwards count
    // from about the start of the intro.
    void Watch(const RaceChoices& choices = {}) {
        EnterRace(choices);
        driver.WaitUntil([] { return ServiceLocator::Get<CinematicStateView>()->CinematicDirector->IsPlaying(); },
                         "the intro");
    }
};

TEST_F(Intro, PlaysToItsEndAndHandsOverToTheRaceCamera) {
    Watch();
    const Vec3 start = gfx::Camera::Main()->GetTransform().Position();
    FastForward(7.5);
    EXPECT_EQ(State(), IntroCinematics);
    EXPECT_FALSE(RaceCameraShows());
    EXPECT_EQ(gfx::Fog::Running().size(), 1u) << "The track's own fog covers the intro.";
    EXPECT_GT(glm::distance(start, gfx::Camera::Main()->GetTransform().Position()), 100);

    // Still in the intro at 7.5 seconds and in the countdown by 8.5, so the cinematic has to end
    // between the two.
    FastForward(1);
    EXPECT_EQ(State(), Countdown);
    EXPECT_TRUE(RaceCameraShows());
}

TEST_F(Intro, AnyKeySkipsItExceptInALiveEvent) {
    Watch();
    // Event data without any content is enough to hold the skip back.
    Backend()->LiveEventData = std::make_shared<LiveEventData>();
    driver.PressKey(Key::X);
    FastForward(1);
    EXPECT_EQ(State(), IntroCinematics);

    EXPECT_EQ(log.Count("intro-cinematic:send-command-skipped"), 0);

    Backend()->LiveEventData = nullptr;
    driver.PressKey(Key::X);
    FastForward(0.5);
    EXPECT_EQ(State(), Countdown);
    EXPECT_TRUE(RaceCameraShows());
    EXPECT_FALSE(ServiceLocator::Get<CinematicStateView>()->CinematicDirector->GetObject().IsActiveSelf());

    // Of the three presses only the second may send a command: the first fell in the live event,
    // and this one comes after the intro.
    driver.PressKey(Key::X);
    FastForward(0.5);
    EXPECT_EQ(log.Count("intro-cinematic:send-command-skipped:True"), 1) << "The intro is skipped once.";
    EXPECT_EQ(log.Count("intro-cinematic:skipped:all-players-skipped"), 1);
    // The shorter name also counts the entry that goes on with all-players-skipped, so one of each
    // makes 2.
    EXPECT_EQ(log.Count("intro-cinematic:skipped"), 2) << "The skip, and that all have skipped.";
    EXPECT_EQ(log.Count("intro-cinematic:stopped"), 0) << "What was skipped is not stopped again.";
}

TEST_F(Intro, OneWhoSkippedAloneWatchesOnUntilTheOtherEndsIt) {
    Watch();
    // The opponent counts as a second player, who watches to the end.
    Racer(OPPONENT).IsAI = false;
    driver.PressKey(Key::X);
    FastForward(0.5);
    const Ref<Timeline> director = ServiceLocator::Get<CinematicStateView>()->CinematicDirector;
    EXPECT_EQ(State(), IntroCinematics);
    EXPECT_TRUE(director->IsPlaying());
    // The simulation has the skip, so pressing again asks for nothing.
    driver.PressKey(Key::X);
    FastForward(0.5);

    // With this both players are done, one by skipping and one by watching, and the countdown can
    // begin.
    Send(OPPONENT, sim::EndedCurrentCinematicCommand{.PlayerId = 1, .Skipped = false});
    WaitForState(Countdown);
    driver.Step();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_TRUE(RaceCameraShows());

    for (const Key key : {Key::X, Key::A, Key::D}) {
        driver.PressKey(key);
        FastForward(0.5);
    }
    EXPECT_EQ(log.Count("intro-cinematic:send-command-skipped:True"), 1);
    EXPECT_EQ(log.Count("intro-cinematic:send-command-skipped:False"), 1) << "Its intro ended once, as it stopped.";
}

TEST_F(Intro, ATestTrackHasNone) {
    EnterRace({.track = TEST_TRACK});
    // Compares by the order of the states, so one later than the countdown passes too.
    FastForwardUntil([] { return State() >= Countdown; }, "the countdown", 5);
    driver.Step();
    EXPECT_TRUE(RaceCameraShows());
    driver.PressKey(Key::X);
    FastForward(0.5);
    EXPECT_EQ(log.Count("intro-cinematic:send-command-skipped:True"), 0) << "No intro is left to skip.";
}

}  // namespace
}  // namespace tandor::test
