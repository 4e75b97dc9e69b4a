/*
 * Shows and hides a popup under every look in LOOKS, checking opacity, position and tappability
 * along the way, then checks the plain canvas group fade at two time scales. The fixture builds
 * the popup with its panel and applies the look; the test body then drives it frame by frame.
 * Timing is judged through the tasks returned by Show and Hide, which must stay unfinished until
 * the animation ends.
 */
#include "client/screens/appearing/appearing_looks.h"

#include "client/kit/kit.h"
#include "client/screens/appearing/appearing_behaviours.h"
#include "client/screens/ui_screen.h"
#include "platform/base/time.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

class Popup : public UIScreen<> {};

// Showing and hiding have separate durations because rise uses one constant for coming in and
// another for going out.
struct Look {
    const char* name;
    void (*add)(Component& screen, Object& panel);
    float showSeconds, hideSeconds;
};

// GoogleTest finds this by argument-dependent lookup, so a failing parameter prints as its name
// instead of raw bytes.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

const Look LOOKS[] = {
    {"pop", AddPopAppearing, POP_SECONDS, POP_SECONDS},
    {"rise", AddRiseAppearing, RISE_SECONDS, SINK_SECONDS},
};

class AppearingLooks : public UiTest, public testing::WithParamInterface<Look> {
protected:
    AppearingLooks() {
        canvas.GetObject().AddChild("Popup", [this](Object& root) {
            ui::Edit(root);
            popup = root.Add<Popup>();
            panel = kit::Panel(root).At(ui::Anchor::Center).Size(600, 400).GetObject();
            kit::PrimaryButton(panel, "OK");
            GetParam().add(*popup, *panel);
        });
        // Read before any frame has run; IsInPlace later compares against it exactly, without a
        // tolerance.
        rest = panel->transform.localPosition;
    }

    float Alpha() const { return popup->GetObject().Get<ui::Group>()->alpha; }
    bool IsInPlace() const { return panel->transform.localPosition == rest && panel->transform.localScale == Vec3{1}; }

    /// Runs one way, and tells whether the screen's flow waited for it to the end, and no longer.
    bool TakesItsTime(Task<> way, float seconds) {
        // The tolerance is 0.05 s either way: with 0.3 s left, the task must be unfinished after
        // 0.25 s and finished by 0.35 s.
        driver.Wait(seconds - 0.05);
        const bool waited = !way.IsDone();
        driver.Wait(0.1);
        return waited && way.IsDone();
    }

    Ref<Popup> popup;
    Ref<Object> panel;
    Vec3 rest;
};

TEST_P(AppearingLooks, ComeInAndGoOutInTheirTimeAndTakeNoTapOnTheWayOut) {
    driver.Step();
    EXPECT_FALSE(driver.Shows("OK"));

    Task<> showing = popup->Show();
    driver.Step(3);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 0.5f);
    EXPECT_FALSE(IsInPlace());
    // The three frames stepped above have used 3/60 = 0.05 s of the animation, so only the
    // remainder is timed.
    EXPECT_TRUE(TakesItsTime(std::move(showing), GetParam().showSeconds - 3.0f / 60));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(IsInPlace());
    EXPECT_TRUE(driver.CanTap("OK"));

    Task<> hiding = popup->Hide();
    driver.Step();
    EXPECT_TRUE(driver.Shows("OK"));
    // Taps are refused from the first frame of hiding, while the button can still be seen.
    EXPECT_FALSE(driver.CanTap("OK"));
    EXPECT_TRUE(TakesItsTime(std::move(hiding), GetParam().hideSeconds - 1.0f / 60));
    EXPECT_EQ(Alpha(), 0);

    // Coming back, it starts from nothing again and takes the pointer once more.
    popup->SetActive(false);
    popup->SetActive(true);
    popup->Show();
    driver.Step();
    EXPECT_LT(Alpha(), 0.1f);
    driver.Wait(GetParam().showSeconds);
    EXPECT_TRUE(driver.CanTap("OK"));
}

INSTANTIATE_TEST_SUITE_P(Each, AppearingLooks, testing::ValuesIn(LOOKS),
                         [](const testing::TestParamInfo<Look>& look) { return std::string(look.param.name); });

class CanvasGroupFade : public UiTest {};

TEST_F(CanvasGroupFade, TakesItsTimeOnTheScaledClockAndEndsFullyOnOrOff) {
    const Ref<CanvasGroupAppearingBehaviour> fade = Object::Create("Faded")->Add<CanvasGroupAppearingBehaviour>();
    const Ref<ui::Group> group = fade->GetObject().Get<ui::Group>();
    driver.Step();
    EXPECT_EQ(group->alpha, 0);

    for (const float timeScale : {1.0f, 0.5f}) {
        Time::SetScale(timeScale);
        // At scale 0.5 the 0.15 s fade takes 0.3 s of driver time, so it is checked at 0.25 s and
        // 0.35 s.
        const double seconds = 0.15 / timeScale;
        for (const bool show : {true, false}) {
            const Task<> way = show ? fade->Show() : fade->Hide();
            driver.Wait(seconds - 0.05);
            EXPECT_FALSE(way.IsDone()) << timeScale;
            EXPECT_GT(group->alpha, 0);
            EXPECT_LT(group->alpha, 1);
            driver.Wait(0.1);
            EXPECT_TRUE(way.IsDone()) << timeScale;
            EXPECT_EQ(group->alpha, show ? 1 : 0);
        }
    }
    Time::SetScale(1);
}

}  // namespace
}  // namespace tandor::test
