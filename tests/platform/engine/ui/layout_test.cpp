/*
 * Builds trees of boxes and checks where they end up, in canvas units from the bottom left. Sizes
 * and places are read straight after a change, with no step of the engine between, so the layout
 * has to bring itself up to date when asked. The expected numbers follow from the sizes, gaps and
 * padding given in each test.
 */
#include "platform/engine/window/window.h"
#include "tests/support/ui_test.h"

namespace tandor::ui {
namespace {

using LayoutTest = test::UiTest;

/// Its left, bottom, width and height on the canvas.
template <class T>
std::vector<long> Place(const Node<T>& node) {
    const Rect bounds = node.GetBox().Bounds();
    return {std::lround(bounds.min.x), std::lround(bounds.min.y), std::lround(bounds.Size().x),
            std::lround(bounds.Size().y)};
}

using testing::ElementsAre;

TEST_F(LayoutTest, AnchorsFollowTheWindowAndItsSafeArea) {
    const auto safe = AddBox(canvas).InSafeArea();
    const auto corner = AddBox(safe).At(Anchor::TopRight, {-10, -20}).Size(100, 50);
    const auto band = AddBox(canvas).Dock(Edge::Bottom, 80).Margin({30, 0});
    // On a canvas of 1920 by 1080 the right edge is at 1910 and the top at 1060, which leaves 1810
    // and 1010 for the near corner.
    EXPECT_THAT(Place(corner), ElementsAre(1810, 1010, 100, 50));
    EXPECT_THAT(Place(band), ElementsAre(30, 0, 1860, 80));

    Window::Resize(2400, 1080);
    Window::SetSafeArea({.right = 90});
    // The canvas is now 2400 wide. Less 90 of unsafe area, the offset of 10 and the width of 100,
    // the left edge is 2200.
    EXPECT_THAT(Place(corner), ElementsAre(2200, 1010, 100, 50));

    Window::Resize(960, 720);
    // The scale is the smaller of 960 / 1920 and 720 / 1080, so 0.5, and the canvas grows to 1440
    // in height instead of losing width.
    EXPECT_THAT(Place(canvas), ElementsAre(0, 0, 1920, 1440));

    safe.GetObject().transform.localScale = Vec3{0.5f};
    // The pivot is the top right corner, and the point is in canvas units despite the parent's
    // scale. At half scale the box ends at (700, 300) and starts at (650, 275).
    corner->MovePivotTo({700, 300});
    EXPECT_THAT(Place(corner), ElementsAre(650, 275, 50, 25));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesUpAtOnce) {
    const auto row = AddBox(canvas).At(Anchor::BottomLeft).Size(1000, 100).AsRow(20).Pad(10);
    const auto fixed = AddBox(row).Size(40);
    const auto one = AddBox(row).Flex();
    const auto two = AddBox(row).Flex(2);
    // Calling At takes a box out of the row: it keeps its own anchor and uses up no room.
    const auto floating = AddBox(row).At(Anchor::TopLeft).Size(30);
    EXPECT_THAT(Place(fixed), ElementsAre(10, 30, 40, 40));
    // Padding takes 20, the fixed box 40 and two gaps 40, which leaves 900 to share as 1 to 2.
    EXPECT_THAT(Place(one), ElementsAre(70, 10, 300, 80));
    EXPECT_THAT(Place(two), ElementsAre(390, 10, 600, 80));
    EXPECT_THAT(Place(floating), ElementsAre(0, 70, 30, 30));

    one->SetActive(false);
    // The hidden box gives back its gap as well as its width: 1000 - 20 - 40 - 20 = 920.
    EXPECT_THAT(Place(two), ElementsAre(70, 10, 920, 80));
    two.GetObject().SetSiblingIndex(0);
    EXPECT_THAT(Place(fixed), ElementsAre(950, 30, 40, 40));
}

TEST_F(LayoutTest, APanelGrowsWithItsWrappedTextEvenWhileHidden) {
    const auto panel = AddBox(canvas).At(Anchor::Center).Width(300).AsColumn(10).Pad(20).Hidden();
    const auto label = Add<Label>(panel, "Text", "Short");
    AddBox(panel).Height(50);
    // Padding of 40, the gap of 10 and the box of 50 make 100; the rest is the label.
    const float oneLine = panel->Size().y - 100;
    EXPECT_NEAR(oneLine, 35, 2);

    label->SetText("A text that is long enough to need several lines at this width");
    EXPECT_GT(panel->Size().y, 100 + 2.5f * oneLine);
    EXPECT_FALSE(label->LaidOut(label.GetBox().Size()).truncated);
}

TEST_F(LayoutTest, ALongNameGivesWayToTheNumberBesideIt) {
    const auto row = AddBox(canvas).At(Anchor::BottomLeft).Width(300).AsRow();
    Add<Label>(row, "Name", std::string(60, 'W'));
    const auto number = Add<Label>(row, "Wins", "12");
    // The long name alone is wider than the row, yet the number keeps its full width and the name
    // gives up all that is missing.
    EXPECT_FLOAT_EQ(number.GetBox().Size().x, number->PreferredWidth());
    EXPECT_NEAR(number.GetBox().Bounds().max.x, 300, 0.01);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    const auto grid = Add<Grid>(canvas, "Grid").At(Anchor::BottomLeft).Width(350);
    grid->cellSize = {100, 40};
    grid->spacing = {10, 10};
    Node<Box> last;
    for (int i = 0; i < 5; ++i) last = AddBox(grid);
    // Three cells and two gaps need 320 of the 350, four would need 430. The cells stretch to (350
    // - 20) / 3 = 110, and the fifth is second in the lower row.
    EXPECT_THAT(Place(last), ElementsAre(120, 0, 110, 40));
    EXPECT_EQ(grid.GetBox().Size().y, 90);

    grid->columns = 1;
    // Five rows of 40 and four gaps of 10 make 240.
    EXPECT_THAT(Place(grid), ElementsAre(0, 0, 350, 240));
}

TEST_F(LayoutTest, OnlyWhatChangedIsMeasuredAgain) {
    // Returns its own count as its height, so each extra measurement shows up in measured.
    struct Counting : Graphic {
        int measured = 0;
        void Paint(Painter&, Vec2) override {}
        float PreferredHeight(float) override { return ++measured; }
    };
    const auto column = AddBox(canvas).AsColumn();
    const auto still = Add<Counting>(column, "Still");
    const auto label = Add<Label>(column, "Clock", "0");
    for (int second = 0; second < 5; ++second) {
        label->SetText(std::to_string(second));
        // Moving the column and changing its other child must not make the untouched one be
        // measured again.
        column->position.x += 1;
        Stage::Shown();
    }
    EXPECT_EQ(still->measured, 1);
}

}  // namespace
}  // namespace tandor::ui
