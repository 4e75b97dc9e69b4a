/*
 * Drives the kit's widgets through taps, keys and drags as a player would, and checks what is
 * shown and which events are raised. Each case starts with an empty page on the canvas. Handlers
 * append to one shared string, so a single comparison shows which events came, in what order, and
 * that no others did.
 */
#include "client/kit/kit.h"

#include "platform/engine/input/input.h"
#include "platform/engine/window/window.h"
#include "tests/support/ui_test.h"

namespace tandor {
namespace {

using testing::ElementsAre;

class KitTest : public test::UiTest {
protected:
    kit::PageBody page = kit::Page(canvas, "PAGE");
    std::string heard;
};

TEST_F(KitTest, ADialogShieldsThePageAndAnotherPageHidesIt) {
    kit::PrimaryButton(page, "OK");
    const auto popup = ui::AddBox(canvas);
    const auto dialog = kit::Dialog(popup, "SURE?").OnClose(canvas, [&] { popup->SetActive(false); });
    kit::SecondaryButton(dialog, "OK").OnClick(canvas, [&] { heard = "dialog"; });

    // Both buttons are called OK, so the path names the page's own. It is covered while the dialog
    // is up and can be tapped again once closing hides the popup.
    EXPECT_FALSE(driver.CanTap("Body/OK"));
    driver.Tap("OK");
    EXPECT_EQ(heard, "dialog");
    driver.Tap("Close");
    EXPECT_TRUE(driver.CanTap("Body/OK"));

    kit::Page(canvas, "NEXT");
    EXPECT_THAT(driver.Texts(), ElementsAre("NEXT"));
}

TEST_F(KitTest, OneTabIsOnAndQuietSettersRaiseNothing) {
    const auto tabs = kit::Tabs(page);
    const auto all = kit::Chip(tabs, "ALL").OnChange(canvas, [&](bool on) { heard += on ? "+all" : "-all"; });
    const auto mine = kit::Chip(tabs, "MINE").OnChange(canvas, [&](bool on) { heard += on ? "+mine" : "-mine"; });
    const auto slider = kit::Slider(page).OnChange(canvas, [&] { heard += " slid"; });
    all->SetOnWithoutNotify(true);
    slider->SetValueWithoutNotify(7);
    // The quiet setter still holds the value in range, so 7 becomes 1.
    EXPECT_EQ(slider->Value(), 1);

    driver.Tap("MINE");
    // A second tap on the chosen tab neither turns it off nor raises an event. The old tab's
    // "-all" comes before the new one's "+mine".
    driver.Tap("MINE");
    driver.Tap("Slider");
    EXPECT_EQ(heard, "-all+mine slid");
    EXPECT_TRUE(mine->IsOn());
    EXPECT_NEAR(slider->Value(), 0.5, 0.01);
    driver.Drag("Slider", {-1000, 300});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(KitTest, ATextFieldEditsWholeCharactersAndEndsBeforeTheNextClick) {
    const auto field = kit::TextField(page, "Name");
    field->characterLimit = 8;
    field->EditEnded.Subscribe(canvas, [&](const std::string& text) { heard += text; });
    kit::PrimaryButton(page, "SAVE").OnClick(canvas, [&] { heard += " saved"; });

    driver.Fill("Name", "añb");
    driver.PressKey(Key::LeftArrow);
    driver.PressKey(Key::Backspace);
    // The caret stands after the "a", as Backspace removed the whole two-byte "ñ". The paste loses
    // its line break, its bad byte becomes U+FFFD, and it is cut after "t" because "a", "b" and
    // six pasted characters reach the limit of 8.
    Window::SetClipboard("<b>\n\xff too long");
    Input::Push(KeyEvent{Key::LeftControl});
    driver.PressKey(Key::V);
    EXPECT_EQ(driver.TextOf("Name"), "a<b>\uFFFD tb");

    driver.Fill("Name", "Ok");
    driver.Tap("SAVE");
    driver.Type("ignored");
    // The edit ends before the click is handled, so a save handler can rely on the final text.
    // Typing afterwards goes nowhere.
    EXPECT_EQ(heard, "Ok saved");
    EXPECT_EQ(field->Text(), "Ok");
}

TEST_F(KitTest, ADropdownOpensOverItsNeighbours) {
    const auto dropdown =
        kit::Dropdown(page, {"First", "Second"}).OnChange(canvas, [&](int index) { heard += std::to_string(index); });
    kit::PrimaryButton(page, "BELOW");
    driver.Tap("Dropdown");
    EXPECT_FALSE(driver.CanTap("BELOW"));
    // A short list shows all its options without a scroll, and marks the chosen one.
    const auto list = driver.Find("Second")->GetInParents<kit::ListView>();
    EXPECT_EQ(list->view->MaxOffset(), 0);
    std::vector<bool> marked;
    for (const auto& face : list->Inside().GetAllInChildren<kit::ButtonFace>()) marked.push_back(face->selected);
    EXPECT_THAT(marked, ElementsAre(true, false));
    driver.Tap("Second");
    EXPECT_EQ(heard, "1");
    EXPECT_THAT(driver.Texts(), ElementsAre("Second", "BELOW", "PAGE"));

    // A value out of range is the nearest option.
    dropdown->SetValue(5);
    // 5 means option 1, which is already chosen, so nothing is heard. -1 means option 0, which
    // adds the "0" to the earlier "1".
    dropdown->SetValue(-1);
    EXPECT_EQ(heard, "10");
    EXPECT_THAT(driver.Texts(), ElementsAre("First", "BELOW", "PAGE"));
}

TEST_F(KitTest, ALongListKeepsFewRowsAndTellsWhenItIsEmpty) {
    const auto list = kit::ScrollList(page);
    list->emptyText = "Nobody";
    const auto rows = kit::Recycle(list, 100, [](Object& row) { kit::Text(row, theme::Body); });
    rows->FillRow.Subscribe(
        canvas, [](int index, Object& row) { row.GetInChildren<ui::Label>()->SetText(Format("#{0}", index)); });

    rows->SetCount(5000);
    EXPECT_TRUE(driver.Find("#0"));
    list->view->ScrollToEnd();
    EXPECT_TRUE(driver.Shows("#4999"));
    EXPECT_FALSE(driver.Find("#0"));
    // Rows are reused while scrolling, so 5000 entries need fewer than 12 children.
    EXPECT_LT(list->Inside().ChildCount(), 12);

    rows->SetCount(0);
    driver.Step();
    EXPECT_THAT(driver.Texts(), ElementsAre("Nobody", "PAGE"));
}

TEST_F(KitTest, ACentredRowKeepsAFewTilesInTheMiddleAndScrollsMany) {
    const auto list = kit::CentredScrollRow(page);
    const auto add = [&] { return &ui::AddBox(list, "Tile").Size(100).GetBox(); };
    ui::Box* first = add();
    ui::Box* last = add();
    driver.Step();
    const Rect view = list->view->GetBox().Bounds();
    // Two tiles are centred when the gaps on the left and on the right are equal, within one unit.
    EXPECT_NEAR(first->Bounds().min.x - view.min.x, view.max.x - last->Bounds().max.x, 1);
    EXPECT_EQ(list->view->MaxOffset(), 0);

    for (int tile = 0; tile < 40; ++tile) last = add();
    driver.Step();
    // With 42 tiles the row overflows. It must then start at the left edge, because centring would
    // put the first tiles out of reach.
    EXPECT_NEAR(first->Bounds().min.x, view.min.x, 1);
    list->view->ScrollToEnd();
    EXPECT_NEAR(last->Bounds().max.x, view.max.x, 1);
}

}  // namespace
}  // namespace tandor
