/*
 * Pushes raw key, mouse and touch events and checks what a frame gets to see of them. Events wait
 * in a queue until Step begins the next frame, which turns them into down, held and up states and
 * a list of touches. Down and up last for a single frame, held until the release has been seen.
 */
#include "platform/engine/input/input.h"

#include "tests/support/engine_test.h"

namespace tandor {
namespace {

using InputTest = test::EngineTest;
using Phases = std::vector<std::pair<std::int64_t, TouchPhase>>;

Phases CurrentPhases() {
    Phases phases;
    for (const Touch& touch : Input::Touches()) phases.emplace_back(touch.id, touch.phase);
    return phases;
}

TEST_F(InputTest, AKeyGoesDownOnceHoweverLongItRepeats) {
    Input::Push(KeyEvent{Key::W});
    EXPECT_FALSE(Input::KeyDown(Key::W));
    Step();
    EXPECT_TRUE(Input::KeyDown(Key::W));

    // The system's key repeat must not count as a new press, so only held stays true.
    Input::Push(KeyEvent{.key = Key::W, .repeat = true});
    Step();
    EXPECT_FALSE(Input::KeyDown(Key::W));
    EXPECT_TRUE(Input::KeyHeld(Key::W));

    Input::Push(KeyEvent{Key::W, false});
    Step();
    EXPECT_TRUE(Input::KeyUp(Key::W));
    EXPECT_FALSE(Input::KeyHeld(Key::W));
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    for (bool down : {true, false}) {
        Input::Push(KeyEvent{Key::Space, down});
        Input::Push(MouseButtonEvent{MouseButton::Left, down, {30, 40}});
        Input::Push(Touch{7, down ? TouchPhase::Began : TouchPhase::Ended});
    }
    Step();
    // The release does not wipe out the press: for this one frame the key is down, held and up
    // together.
    EXPECT_TRUE(Input::KeyDown(Key::Space) && Input::KeyHeld(Key::Space) && Input::KeyUp(Key::Space));
    EXPECT_TRUE(Input::MouseDown() && Input::MouseUp());
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
    EXPECT_EQ(CurrentPhases(), (Phases{{7, TouchPhase::Began}, {7, TouchPhase::Ended}}));

    Step();
    EXPECT_FALSE(Input::KeyHeld(Key::Space) || Input::KeyUp(Key::Space) || Input::MouseHeld());
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, FingersAreFollowedApartEvenWhenAnIdIsUsedAgain) {
    using enum TouchPhase;
    // Finger 1 moves in the frame it began, and stays Began so that its start is not missed.
    // Finger 9 ends without having begun and is left out.
    for (Touch touch : {Touch{1, Began}, Touch{2, Began}, Touch{1, Moved}, Touch{9, Ended}}) Input::Push(touch);
    Step();
    EXPECT_EQ(CurrentPhases(), (Phases{{1, Began}, {2, Began}}));

    // The id 1 is lifted and used again in one frame. The old finger keeps its place as Ended, and
    // the new one joins at the end of the list.
    for (Touch touch : {Touch{1, Ended}, Touch{1, Began}, Touch{2, Moved}}) Input::Push(touch);
    Step();
    EXPECT_EQ(CurrentPhases(), (Phases{{1, Ended}, {2, Moved}, {1, Began}}));

    Step();
    EXPECT_EQ(CurrentPhases(), (Phases{{2, Stationary}, {1, Stationary}}));
}

}  // namespace
}  // namespace tandor
