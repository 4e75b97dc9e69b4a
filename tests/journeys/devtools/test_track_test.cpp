/*
 * Drives the test-track tool during a running race and checks that its panels act on that race.
 * EnterTestTrack goes from the arena into the tool scene; a test then taps buttons by name and
 * reads the outcome from the controller or the current frame. Selections are checked right after a
 * tap, while hands, stuns and pulses are read after a short FastForward.
 */
#include "client/content/balancing_manager.h"
#include "client/devtools/test_track/test_track_scene.h"
#include "client/devtools/test_track/test_track_ui_controller.h"
#include "client/race_view/spectator/test_track_camera_controller.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/records/race_state.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/racers.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

constexpr int DISRUPTOR = 6;
constexpr int VOXEL_WAVE = 37;

/// The developer's test-track scene, started as `--scene TestTrack` starts it, with the race under way.
class TestTrackJourney : public RaceJourney {
protected:
    // Enters the arena, closes its screens and loads the tool scene, then waits for a runner, the
    // full count of racers and the match state. The runner is tested first, so Frame is not read
    // before there is one.
    void EnterTestTrack() {
        EnterArena();
        // Started by name, the scene takes the place of the menu, whose screens are not there.
        TandorScreenManager::CloseAll();
        Await(Scenes::Load("TestTrackTool", BuildTestTrackLoaderScene));
        driver.WaitUntil(
            [] {
                return SimRunner::Default() && Frame().Count<sim::Bot>() == sim::RACER_COUNT &&
                       State() == sim::EGameplayState::Match;
            },
            "the race on the test track", 60);
        driver.Step();
    }

    static Ref<TestTrackUIController> Panels() { return Scenes::Find<TestTrackUIController>(); }

    // Reads the hand from the current frame and not from the panel, so it shows what the race
    // itself holds. Slots count from 0 and must lie within the hand.
    static int InHand(int slot) { return Frame().Resolve(sim::FindDeck(Frame(), PLAYER)->cardsInHand)[slot].CardId; }

    bool Enabled(const std::string& button) { return driver.CanTap(button); }
};

TEST_F(TestTrackJourney, ACardAndThenASlotPutThatCardIntoThatSlotOfTheRunningRace) {
    EnterTestTrack();
    EXPECT_FALSE(Panels()->CardsPanel->IsActiveSelf());
    driver.PressKey(Key::P);
    ASSERT_TRUE(Panels()->CardsPanel->IsActiveSelf());

    // The shipped hand holds five cards.
    const int hand = ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase()->DEAL_CARDS_COUNT;
    ASSERT_EQ(hand, 5);
    for (int slot = 0; slot < hand; ++slot) {
        const std::string name = Format("Slot Button [{0}]", slot);
        EXPECT_EQ(driver.TextOf(name), Format("Hand Slot {0}", slot + 1));
        EXPECT_FALSE(Enabled(name));
    }
    // Slots count from 0, so a hand of five ends at [4], labelled "Hand Slot 5", and [5] must be
    // absent.
    EXPECT_FALSE(driver.Find(Format("Slot Button [{0}]", hand)));

    driver.Tap(Format("Card Button [{0}]", DISRUPTOR));
    EXPECT_FALSE(Enabled(Format("Card Button [{0}]", DISRUPTOR)));
    EXPECT_TRUE(Enabled("Slot Button [1]"));
    Shot("TestTrackPanels");

    // Placing the card ends the selection: both indices go back to -1, the card can be picked
    // again, and the slot stays disabled until another card is chosen.
    driver.Tap("Slot Button [1]");
    EXPECT_EQ(Panels()->SelectedCardId, -1);
    EXPECT_EQ(Panels()->SelectedSlotIndex, -1);
    EXPECT_TRUE(Enabled(Format("Card Button [{0}]", DISRUPTOR)));
    EXPECT_FALSE(Enabled("Slot Button [1]"));
    FastForward(0.2);
    EXPECT_EQ(InHand(1), DISRUPTOR);
    EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), 0);
}

TEST_F(TestTrackJourney, ASecondCardTakesThePlaceOfTheFirstAndPFlipsEachPanel) {
    EnterTestTrack();
    driver.PressKey(Key::P);
    const std::string first = Format("Card Button [{0}]", DISRUPTOR);
    const std::string second = Format("Card Button [{0}]", VOXEL_WAVE);
    driver.Tap(first);
    driver.Tap(second);
    EXPECT_TRUE(Enabled(first));
    EXPECT_FALSE(Enabled(second));
    EXPECT_TRUE(Enabled("Slot Button [0]"));
    EXPECT_EQ(Panels()->SelectedCardId, VOXEL_WAVE);

    // With one panel off and the other on, this catches a key press that sets both alike: P has to
    // turn each over from its own state.
    Panels()->SlotsPanel->SetActive(false);
    driver.PressKey(Key::P);
    EXPECT_FALSE(Panels()->CardsPanel->IsActiveSelf());
    EXPECT_TRUE(Panels()->SlotsPanel->IsActiveSelf());
    driver.PressKey(Key::P);
    EXPECT_TRUE(Panels()->CardsPanel->IsActiveSelf());
    EXPECT_FALSE(Panels()->SlotsPanel->IsActiveSelf());
}

// P also quickens the pulses through the debug menu's own key, so the column is shown here without it.
TEST_F(TestTrackJourney, TheDebugColumnMovesTheCameraPausesTheRacersAndEmptiesAndFillsThePulses) {
    EnterTestTrack();
    Panels()->TestDebugPanel->SetActive(true);
    driver.Step();
    const Ref<TestTrackCameraController> camera = ServiceLocator::Get<TestTrackCameraController>();
    driver.Tap("Debug Button: View Next Bot");
    const int first = camera->BotIndexTarget();
    EXPECT_GE(first, 0);
    driver.Tap("Debug Button: View Next Bot");
    // With targets 0 and 1, 1 - first names the other racer: 0 gives 1, and 1 gives 0.
    EXPECT_EQ(camera->BotIndexTarget(), 1 - first);

    driver.Tap("Debug Button: Pause Bots");
    FastForward(0.2);
    EXPECT_TRUE(Racer(PLAYER).IsStunned);
    EXPECT_TRUE(Racer(OPPONENT).IsStunned);
    driver.Tap("Debug Button: Empty Pulses");
    FastForward(0.2);
    EXPECT_LT(Racer(PLAYER).Pulses.CurrentValue, 1);
    driver.Tap("Debug Button: Fill Pulses");
    FastForward(0.2);
    EXPECT_EQ(Racer(PLAYER).Pulses.CurrentValue, Racer(PLAYER).Pulses.MaxValue);
    // The same button releases the racers, so this second tap comes only after the stun has been
    // seen.
    driver.Tap("Debug Button: Pause Bots");
    FastForward(0.2);
    EXPECT_FALSE(Racer(PLAYER).IsStunned);
}

}  // namespace
}  // namespace tandor::test
