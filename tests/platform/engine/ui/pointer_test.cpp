/*
 * Sends taps, drags and touches through the test driver or the input queue and records what the
 * interface hears. Each handler appends a word to one string, so a single comparison covers which
 * controls reacted, how often and in what order. The driver itself is tested too: it has to refuse
 * taps that a player could not make, and scroll or wait where a player would.
 */
#include "platform/engine/input/input.h"
#include "tests/support/ui_test.h"

namespace tandor::ui {
namespace {

class PointerTest : public test::UiTest {
protected:
    // The click handler is tied to the canvas, and At makes the button float, so tests that put it
    // in a list have to switch that off.
    Node<Button> AddButton(Parent parent, const std::string& name) {
        return Add<Button>(parent, name).At(Anchor::Center).Size(200).OnClick(canvas, [this, name] {
            heard += name + " ";
        });
    }

    // Each change runs a step of its own, so that touches are handled one by one.
    void Finger(int id, TouchPhase phase, Vec2 point) {
        Input::Push(Touch{id, phase, Stage::ToPixels(point)});
        driver.Step();
    }

    static constexpr Vec2 MIDDLE{960, 540};
    std::string heard;
};

TEST_F(PointerTest, AButtonMayDestroyItsScreenInItsOwnClick) {
    const auto screen = AddBox(canvas, "Screen");
    const auto button = AddButton(screen, "Close");
    // This handler destroys the object whose click is still being handled, the handler's own
    // subscriber included. The second tap then has to find nothing at the same place.
    button.OnClick(button, [&] { screen.GetObject().Destroy(); });

    driver.Tap("Close");
    driver.TapAt(MIDDLE);
    EXPECT_FALSE(button);
    EXPECT_EQ(heard, "Close ");
}

TEST_F(PointerTest, TheDriverRefusesWhatAPlayerCouldNotTap) {
    const auto screen = AddBox(canvas, "Screen").With<Group>();
    const auto button = AddButton(screen, "Go");
    const auto cover = Add<Shape>(canvas, "Cover");
    // Every obstacle is tried twice: the driver must name it, and a raw tap at the same place must
    // not reach the button either. That is why nothing may have been heard at the end.
    const auto refused = [&](const std::string& why) {
        EXPECT_THAT([&] { driver.Tap(*button); }, testing::ThrowsMessage<test::DriverError>(testing::HasSubstr(why)));
        driver.TapAt(MIDDLE);
    };

    refused("covered by 'Cover'");
    // Each obstacle is lifted before the next is put up, so that the reason given can only be the
    // new one.
    cover.PassThrough();
    screen->interactable = false;
    refused("disabled");
    screen->interactable = true;
    button.Hidden();
    refused("hidden");
    button->SetActive(true);
    // The clipped screen spans x from 710 to 910 and the button from 960 to 1160, so no part of it
    // is left to tap.
    screen.At(Anchor::Center, {-150, 0}).Size(200).Clipped();
    button.At(Anchor::Center, {250, 0});
    refused("out of reach");
    EXPECT_EQ(heard, "");
}

TEST_F(PointerTest, TheDriverScrollsAListToWhatItTriesAndTapsNothingThatItCannotReach) {
    const auto view = Add<ScrollView>(canvas, "View").Size(300);
    Edit(view).AsColumn();
    // Without this the buttons would stay centred on top of each other instead of forming a
    // column.
    for (int i = 0; i < 20; ++i) AddButton(view, std::to_string(i)).GetBox().floating = false;
    driver.Step();
    EXPECT_EQ(driver.Candidates().size(), 20u) << "Those out of sight count too";

    // The order forces long scrolls both ways, then a short one between neighbours.
    for (const char* name : {"19", "0", "12", "13"}) EXPECT_TRUE(driver.TryTap(*driver.Find(name))) << name;
    const Ref<Object> first = driver.Find("0");
    Add<Shape>(canvas, "Cover");
    // The cover lies over the whole list, so no scrolling helps and the attempt must report
    // failure without a click.
    EXPECT_FALSE(driver.TryTap(*first));
    EXPECT_EQ(heard, "19 0 12 13 ");
}

TEST_F(PointerTest, TheDriverWaitsForAButtonButNotForEver) {
    const auto cover = Add<Canvas>(canvas, "Cover", 1).With<PointerArea>();
    AddButton(canvas, "Go");
    // The cover goes after 3 seconds. A limit of 1 second runs out first; the default limit
    // outlasts the rest. Only one click is heard, so the failed wait tapped nothing.
    cover.GetObject().Destroy(3);
    EXPECT_THROW(driver.TapWhenReady("Go", 1), test::DriverError);
    driver.TapWhenReady("Go");
    EXPECT_EQ(heard, "Go ");
}

TEST_F(PointerTest, SortingOrderBeatsTreeOrder) {
    const auto popup = Add<Canvas>(canvas, "Popup", 5);
    AddButton(popup, "Upper");
    // "Lower" comes later in the tree and would be on top by that alone. It wins only once the
    // popup's order of 5 no longer counts.
    AddButton(canvas, "Lower");
    driver.TapAt(MIDDLE);
    popup->overridesSorting = false;
    driver.TapAt(MIDDLE);
    EXPECT_EQ(heard, "Upper Lower ");
}

TEST_F(PointerTest, ASmallControlTakesNearMissesButNotFromItsNeighbour) {
    AddButton(canvas, "Large").At(Anchor::Center, {120, 0});
    AddButton(canvas, "Small").Size(20);
    // "Small" reaches 10 from the middle and "Large" starts at 20. The tap at -40 misses by 30 and
    // still counts for "Small", the one at -50 misses by 40 and is lost, and the one at 30 lies
    // inside "Large", which keeps it.
    for (const float x : {-40, -50, 30}) driver.TapAt(MIDDLE + Vec2{x, 0});
    EXPECT_EQ(heard, "Small Large ");
}

TEST_F(PointerTest, APressThatEndsElsewhereIsNoClick) {
    const auto area = Add<PointerArea>(canvas, "Area").Size(200);
    // The area draws nothing itself here; events on this child reach it as the parent.
    Add<Shape>(area, "Face");
    for (const auto& [event, word] : {std::pair{&area->Entered, "enter "},
                                      {&area->Down, "down "},
                                      {&area->Exited, "exit "},
                                      {&area->Up, "up "},
                                      {&area->Clicked, "click "}}) {
        event->Subscribe(canvas, [this, word] { heard += word; });
    }
    driver.Press(MIDDLE);
    driver.Release({10, 10});
    // Leaving comes before the release, and the release is still reported to the pressed area. The
    // exchange empties the record for the next tap.
    EXPECT_EQ(std::exchange(heard, ""), "enter down exit up ");
    driver.Tap("Area");
    EXPECT_EQ(heard, "enter down up click ");
}

TEST_F(PointerTest, FingersPressIndependently) {
    const auto left = AddButton(canvas, "Left").At(Anchor::Left);
    AddButton(canvas, "Middle");
    Finger(1, TouchPhase::Began, {100, 540});
    Finger(2, TouchPhase::Began, MIDDLE);
    Finger(2, TouchPhase::Ended, MIDDLE);
    EXPECT_TRUE(left->IsPressed());

    // A cancelled touch ends both press and hover without a click, unlike one that ends normally.
    Finger(1, TouchPhase::Canceled, {100, 540});
    EXPECT_FALSE(left->IsPressed() || left->IsHovered());
    EXPECT_EQ(heard, "Middle ");
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClicking) {
    const auto view = Add<ScrollView>(canvas, "View").Size(300);
    Edit(view).AsColumn();
    for (int i = 0; i < 20; ++i) AddButton(view, std::to_string(i)).GetBox().floating = false;
    driver.Step();

    driver.Drag("0", {0, 100});
    const float released = view->Offset();
    // The button under the finger must give up its press to the list: "0" is never heard.
    EXPECT_NEAR(released, 100, 20);
    driver.Wait(2);
    EXPECT_GT(view->Offset(), released + 30) << "It coasts.";

    driver.Tap("19");
    EXPECT_EQ(heard, "19 ");
    // Twenty buttons of 200 make 4000, and less the view of 300 the furthest offset is 3700.
    EXPECT_NEAR(view->Offset(), 3700, 0.01);

    Input::Push(WheelEvent{{0, 1}});
    driver.Step();
    EXPECT_LT(view->Offset(), 3690);
    view->Inside().DestroyChildren();
    driver.Step(2);
    // An emptied list has nowhere to scroll, so the old offset must be brought back to 0.
    EXPECT_EQ(view->Offset(), 0);
}

}  // namespace
}  // namespace tandor::ui
