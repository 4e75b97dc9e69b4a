/*
 * Checks the game's notices, from error popups and toasts to the loading notice and the generic
 * popup, by opening them from code over the menu and then tapping or waiting as a player would.
 * Callbacks write their names into one shared list, so a test can tell which ran, in what order
 * and how often. Waits are placed just before and just after a timer should end, so changing a
 * popup's timing means changing these figures too.
 */
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/alerts/generic_two_buttons_popup.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/ui/widgets/image.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using Icon = LoadingFeedbackUI::FeedbackUISprite;

class Alerts : public Journey {
protected:
    void SetUp() override { StartToMenu(); }

    // The callback has no owner and captures the fixture, so it must not run after the test has
    // ended.
    Callback<> Note(std::string what) {
        return Callback<>::Unowned([this, what] { heard.push_back(what); });
    }

    std::vector<std::string> heard;
};

TEST_F(Alerts, AnErrorPopupHasDefaultTextsAndAnswersOnceHoweverFastItIsTapped) {
    // Empty braces ask for the defaults, which supply the title, the message and the CLOSE label;
    // the given RETRY is kept.
    ErrorPopup::Show({}, {}, "RETRY", Note("left"), {}, Note("right"), IconStates::Warning);
    driver.WaitForText("SOMETHING WENT WRONG");
    EXPECT_EQ(driver.TextOf("ErrorPopup"), "SOMETHING WENT WRONG Please try again RETRY CLOSE");
    Shot("ErrorPopup_choice");

    // The position is taken before the first tap, so the second lands on the same spot even if the
    // button has gone by then.
    const Vec2 retry = ui::Box::Of(*driver.Find("ErrorPopup/Left")).Bounds().Center();
    driver.TapAt(retry);
    driver.TapAt(retry);
    EXPECT_THAT(heard, ElementsAre("left"));

    // An empty string, unlike empty braces, means no title at all. The final false keeps the popup
    // open after its button is tapped, so its text can still be read below.
    ErrorPopup::Show("", "Stays", "OK", Note("kept"), IconStates::Info, false);
    driver.TapWhenReady("ErrorPopup/OK");
    EXPECT_EQ(driver.TextOf("ErrorPopup"), "Stays OK");
    EXPECT_THAT(heard, ElementsAre("left", "kept"));
}

TEST_F(Alerts, AnErrorPopupShowsTheIconOfItsState) {
    const auto shownIcon = [this] { return driver.Find("ErrorPopup/Icon")->Get<ui::Image>()->ShownSprite().Name(); };
    // Default has no icon of its own and shares the one for errors.
    const std::pair<IconStates, std::string> icons[] = {
        {IconStates::Info, "art/ui/status/info.svg"},
        {IconStates::Warning, "art/ui/status/warning.svg"},
        {IconStates::Error, "art/ui/status/error.svg"},
        {IconStates::Default, "art/ui/status/error.svg"},
    };
    for (const auto& [state, icon] : icons) {
        ErrorPopup::Show("STATE", "", "OK", {}, state);
        driver.WaitUntil([this] { return driver.CanTap("ErrorPopup/OK"); }, "the popup");
        EXPECT_EQ(shownIcon(), icon) << static_cast<int>(state);
        driver.Tap("ErrorPopup/OK");
        // The old popup must be gone before the next opens, or its icon could be read by mistake.
        driver.WaitUntilGone("ErrorPopup");
    }

    // A toast's message is a warning.
    ErrorPopup::Show("Lost");
    driver.WaitUntil([this] { return driver.CanTap("ErrorPopup/Close"); }, "the toast");
    EXPECT_EQ(driver.TextOf("ErrorPopup"), "Oops Lost Close");
    EXPECT_EQ(shownIcon(), "art/ui/status/warning.svg");
}

TEST_F(Alerts, ALaterPopupReplacesAnEarlierOneAndItsTimer) {
    const auto alerts = ServiceLocator::Get<AlertService>();
    alerts->ShowPopupWithAutoHide("FIRST", "", Note("first"), IconStates::Info);
    driver.Wait(6);
    alerts->ShowPopupWithAutoHide("SECOND", "", Note("second"), IconStates::Info);
    // The first popup would be 15 seconds old by now and the second is 9. SECOND is still on show,
    // so the first timer no longer counts; two seconds later its own has ended.
    driver.Wait(9);
    EXPECT_TRUE(driver.Shows("SECOND"));
    driver.Wait(2);
    EXPECT_FALSE(TandorScreenManager::IsOpened<ErrorPopup>());

    alerts->ShowPopupWithAutoHide("THIRD", "", Note("third"), IconStates::Info);
    driver.TapWhenReady("ErrorPopup/Continue");
    // Waits beyond the timer of a popup that was already answered. "third" is heard once, and
    // "first" not at all because its popup was replaced.
    driver.Wait(11);
    EXPECT_THAT(heard, ElementsAre("second", "third"));
}

TEST_F(Alerts, AnEarlierToastsTimerHidesALaterOne) {
    EXPECT_FALSE(driver.Find("Alert"));
    ServiceLocator::Get<AlertService>()->Show("One");
    driver.Wait(4);
    ServiceLocator::Get<AlertService>()->Show("Two");
    // 4.5 seconds after the first toast the second is visible, and at 5.5 it is gone, though it
    // has been up for just 1.5 seconds. The first toast's timer took it down.
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Shows("Two"));
    driver.Wait(1);
    EXPECT_FALSE(driver.Shows("Two"));

    const auto alerts = ServiceLocator::Get<AlertService>();
    alerts->ShowInstant("Three");
    EXPECT_TRUE(driver.Shows("Three"));
    alerts->HideInstant();
    EXPECT_FALSE(driver.Shows("Three"));

    alerts->ShowInstant("Four");
    // Hide takes a moment, so the text is still there right after the call, whereas HideInstant
    // removes it at once.
    alerts->Hide();
    EXPECT_TRUE(driver.Shows("Four"));
    driver.Wait(1);
    EXPECT_FALSE(driver.Shows("Four"));
}

TEST_F(Alerts, LoadingFeedbackCanBeClosedAfterAWhileAndOnlyThatCallsBack) {
    TandorScreenManager::Open<LoadingFeedbackScreen>(
        LoadingFeedbackScreenContext{"Success!", Icon::Success, Note("opener")});
    driver.Wait(11);
    Shot("LoadingFeedbackScreen_success");
    // Closing from code must not run the callback, so "opener" is missing from the list at the
    // end.
    TandorScreenManager::Close<LoadingFeedbackScreen>();

    TandorScreenManager::Open<LoadingFeedbackScreen>(
        LoadingFeedbackScreenContext{"Getting profile and NFT data...", Icon::None, Note("player")});
    // The close button is not ready after 9 seconds but can be tapped within the next two.
    driver.Wait(9);
    Shot("LoadingFeedbackScreen");
    EXPECT_TRUE(driver.Find("LoadingFeedbackScreen/Spinner"));
    EXPECT_FALSE(driver.CanTap("LoadingFeedbackScreen/Close"));

    driver.TapWhenReady("LoadingFeedbackScreen/Close", 2);
    EXPECT_FALSE(TandorScreenManager::IsOpened<LoadingFeedbackScreen>());
    EXPECT_THAT(heard, ElementsAre("player"));
}

TEST_F(Alerts, LoadingFeedbackShowsTheIconOfItsKindAndClosesEvenIfItsCallbackThrows) {
    const auto icons = [] {
        const auto ui = Scenes::Find<LoadingFeedbackScreen>()->loadingFeedbackUI;
        // Returns the icon on show together with the three it may be, in the order the indexes
        // below refer to.
        return std::pair{ui->icon->overrideSprite, std::array{ui->paymentSprite, ui->successSprite, ui->errorSprite}};
    };
    // An index of -1 stands for no icon. The value 7 lies outside the named kinds and must be
    // treated like None.
    const std::pair<Icon, int> kinds[] = {
        {Icon::Payment, 0}, {Icon::Success, 1}, {Icon::Error, 2}, {Icon::None, -1}, {static_cast<Icon>(7), -1}};
    for (const auto& [kind, index] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        TandorScreenManager::Open<LoadingFeedbackScreen>(LoadingFeedbackScreenContext{"Wait", kind},
                                                         {.replaceExisting = true});
        driver.WaitForText("Wait");
        const auto [shown, sprites] = icons();
        EXPECT_EQ(shown, index < 0 ? ui::Sprite{} : sprites[static_cast<std::size_t>(index)]);
        // Guards against a sprite that was not set: two empty sprites would compare equal above.
        if (index >= 0) EXPECT_TRUE(shown);
    }

    // Announced beforehand because the exception is expected to reach the log. The notice must
    // still close, and the exception must be logged once.
    AllowLoggedException("The callback is broken");
    TandorScreenManager::Open<LoadingFeedbackScreen>(
        LoadingFeedbackScreenContext{"Failing", Icon::Error,
                                     Callback<>::Unowned([] { throw std::runtime_error("The callback is broken"); })},
        {.replaceExisting = true});
    driver.TapWhenReady("LoadingFeedbackScreen/Close", 12);
    driver.WaitUntilGone("LoadingFeedbackScreen");
    EXPECT_EQ(log.Count("The callback is broken"), 1);
}

TEST_F(Alerts, TheGenericPopupStaysUntilItIsClosed) {
    TandorScreenManager::Open<GenericTwoButtonsPopup>();
    driver.TapWhenReady("YES");
    Shot("GenericTwoButtonsPopup");
    // YES was tapped before this and left the popup open, so its close button can still be used.
    driver.Tap("GenericTwoButtonsPopup/Close");
    EXPECT_FALSE(TandorScreenManager::IsOpened<GenericTwoButtonsPopup>());
}

}  // namespace
}  // namespace tandor::test
