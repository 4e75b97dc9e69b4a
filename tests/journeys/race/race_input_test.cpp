/*
 * Drives a running race with simulated keys, touches and button taps and checks what reaches the
 * simulation: the player's lane, speed and boosts. A fixture or test starts the race, input goes
 * through the driver or straight into Input::Push, some frames pass, and the test then reads the
 * racer's state or what its subscriptions recorded. Lanes count from the left, so steering left
 * from lane 1 gives 0 and steering right gives 2.
 */
#include "client/app/settings/environment_settings_provider.h"
#include "client/race/input/input_manager.h"
#include "client/race/input/keyboard_input.h"
#include "client/race/input/ui_core_booster_button_controller.h"
#include "client/race/race_dispatcher.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/ui/ui.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/play_card_system.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class RaceInput : public RaceJourney {
protected:
    // Lane 1 leaves room on both sides, so a step either way can be seen. The closing wait lets
    // the pause after this steering run out; otherwise the first input of a test could fall into
    // it.
    RaceInput() {
        StartRace({.track = TEST_TRACK});
        Place(OPPONENT, 500, 1);
        SteerTo(PLAYER, 1);
        LaneAfterwards();
    }

    /// Also waits out the pause between two lane changes.
    int LaneAfterwards() {
        driver.Wait(0.2);
        return LaneOf(PLAYER);
    }

    // Both phases are pushed with no frame between them, so the touch begins and ends within one
    // frame. The share is a fraction of the stage: 0.6 across lies right of the middle, 0.4 left
    // of it.
    static void TouchAt(Vec2 share, int finger = 0) {
        const Vec2 point = ui::Stage::ToPixels(ui::Stage::Size() * share);
        Input::Push(Touch{finger, TouchPhase::Began, point});
        Input::Push(Touch{finger, TouchPhase::Ended, point});
    }
};

TEST_F(RaceInput, KeysSteerAndSwapSidesWhileLookingBehind) {
    driver.PressKey(Key::A);
    EXPECT_EQ(LaneAfterwards(), 0);
    driver.PressKey(Key::RightArrow);
    EXPECT_EQ(LaneAfterwards(), 1);

    std::vector<bool> rearView;
    ServiceLocator::Get<InputManager>()->RearViewStateUpdated.Subscribe(listener,
                                                                        [&](bool on) { rearView.push_back(on); });
    // Pushed as a bare key-down, R stays held until the key-up below. Meanwhile A steers right,
    // from lane 1 to 2; after the release it steers left again, back to 1.
    Input::Push(KeyEvent{Key::R});
    driver.PressKey(Key::A);
    EXPECT_EQ(LaneAfterwards(), 2);
    Input::Push(KeyEvent{Key::R, false});
    driver.PressKey(Key::A);
    EXPECT_EQ(LaneAfterwards(), 1);
    EXPECT_THAT(rearView, ElementsAre(true, false));
    EXPECT_EQ(LaneOf(OPPONENT), 1);
}

TEST_F(RaceInput, ATapSteersOnceEvenInAFrameWithoutATick) {
    // Two frames of 1 ms leave no time for a tick, so the tap has to be kept for a later one.
    driver.frameSeconds = 0.001;
    TouchAt({0.6f, 0.55f});
    driver.Step(2);
    driver.frameSeconds = Driver::FRAME_SECONDS;
    EXPECT_EQ(LaneAfterwards(), 2);

    // Of two fingers the later one counts.
    TouchAt({0.6f, 0.55f}, 0);
    TouchAt({0.4f, 0.55f}, 1);
    EXPECT_EQ(LaneAfterwards(), 1);

    driver.TapAt(ui::Stage::Size() * Vec2(0.4f, 0.55f));
    EXPECT_EQ(LaneAfterwards(), 0);
}

TEST_F(RaceInput, TheBoostButtonFollowsTheBoostAndDoesNotSteer) {
    const auto boost = ServiceLocator::Get<UiCoreBoosterButtonController>();
    const auto shows = [&](const ui::Sprite& look) { return boost->button->sprite == look; };
    int boosts = 0;
    // An event with IsActive unset adds nothing, so the end of a boost is not counted.
    RaceDispatcher().On<sim::EventBotCoreBoosterChanged>().Subscribe(
        listener, [&](const sim::EventBotCoreBoosterChanged& event) { boosts += event.IsActive ? 1 : 0; });
    EXPECT_TRUE(shows(boost->boosterAvailable));

    driver.Tap(*boost);
    EXPECT_EQ(LaneAfterwards(), 1);
    EXPECT_TRUE(shows(boost->boosterActive));

    FastForwardUntil([] { return !Racer(PLAYER).IsCoreBoosting; }, "the end of the boost");
    EXPECT_TRUE(shows(boost->boosterUnavailable));
    FastForwardUntil([&] { return shows(boost->boosterAvailable); }, "the end of the cooldown", 15);
    EXPECT_EQ(boosts, 1);

    driver.PressKey(Key::W);
    driver.Step();
    EXPECT_EQ(boosts, 2);
}

TEST_F(RaceInput, BHoldsTheBrakeOutsideProduction) {
    ASSERT_EQ(ServiceLocator::Get<EnvironmentSettingsProvider>()->SelectedEnvironment(), EnvironmentKind::DEV);
    // A racer still standing at the start would pass the zero-speed check below without any
    // braking.
    FastForwardUntil([] { return Racer(PLAYER).Velocity.GetTotalSpeed() > 0; }, "the racer to move", 5);
    Input::Push(KeyEvent{Key::B});
    driver.Step(3);
    EXPECT_TRUE(Scenes::Find<KeyboardInput>()->PollInput().Brake.IsDown());
    EXPECT_EQ(Racer(PLAYER).Velocity.GetTotalSpeed(), 0);
    Input::Push(KeyEvent{Key::B, false});
    FastForwardUntil([] { return Racer(PLAYER).Velocity.GetTotalSpeed() > 0; }, "the racer to move again", 5);
}

/// A racer of the faction whose power makes it blink.
class BlinkingRacerInput : public RaceJourney {};

TEST_F(BlinkingRacerInput, NoBoostIsAskedForWhileTheRacerBoostsOrBlinks) {
    StartRace({.track = TEST_TRACK, .playerFaction = sim::EFactionTypes::Boff});
    int asked = 0;
    Scenes::Find<KeyboardInput>()->UserTriedToBoost.Subscribe(listener, [&] { ++asked; });
    // Returns the requests made since the last try and resets the count, so each expectation
    // stands alone.
    const auto tryToBoost = [&] {
        driver.PressKey(Key::W);
        driver.Step();
        return std::exchange(asked, 0);
    };

    FastForwardUntil([] { return sim::CanUseFactionPower(Frame(), PLAYER); }, "the faction power", 30);
    const sim::CardData* power =
        Frame().Cards().GetCardData(sim::EFactionTypes::Boff, sim::ELogicCardTypes::FactionPower);
    Send(PLAYER, sim::PlayFactionPowerCommand{power->IntId});
    FastForwardUntil([] { return Racer(PLAYER).IsIncorporeal; }, "the blink", 5);
    driver.Step();
    EXPECT_EQ(tryToBoost(), 0);
    FastForwardUntil([] { return !Racer(PLAYER).IsIncorporeal; }, "the end of the blink", 10);
    driver.Step();

    // This try shows that the key does work between the two states, and it starts the boost that
    // the last check needs.
    EXPECT_EQ(tryToBoost(), 1);
    FastForwardUntil([] { return Racer(PLAYER).IsCoreBoosting; }, "the boost", 1);
    driver.Step();
    EXPECT_EQ(tryToBoost(), 0);
}

}  // namespace
}  // namespace tandor::test
