/*
 * Draws a canvas offscreen and reads single pixels of the screenshot back as letters, so that a
 * row of points becomes a short string to compare. Square places nodes of 200 units from the
 * bottom left, and Seen turns canvas points into pixels. Draw calls and log lines are checked
 * where the picture alone would not show a mistake.
 */
#include "platform/engine/render/renderer.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/ui_test.h"

namespace tandor::ui {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};

/// Red above, blue below.
constexpr const char* FLAG =
    R"(<svg viewBox="0 0 10 10"><path d="M0 0h10v5H0z" fill="#f00"/><path d="M0 5h10v5H0z" fill="#00f"/></svg>)";

class DrawingTest : public test::UiTest {
protected:
    DrawingTest() : UiTest(DisplayMode::Offscreen) {}

    template <class T, class... Args>
    Node<T> Square(Parent parent, Vec2 corner, Args... arguments) {
        return Add<T>(parent, "Square", arguments...).At(Anchor::BottomLeft, corner).Size(200);
    }

    /// A letter for each point: its lit channel, or '.' for black.
    static std::string Seen(std::initializer_list<Vec2> points) {
        const gfx::Picture picture = gfx::Renderer::Screenshot();
        std::string seen;
        for (const Vec2 point : points) {
            const Vec2 at = Stage::ToPixels(point);
            // The picture counts its rows from the top while the points count from the bottom,
            // hence the flip.
            const gfx::Rgba pixel = picture.At(at.x, picture.Height() - 1 - at.y);
            // Red, green and blue add 1, 2 and 4 to an index into the letters: red with green
            // gives 3, 'y'. A colour that is neither black nor bright gives '?', so half-blended
            // pixels fail the comparison.
            const int lit = (pixel.r > 200) + 2 * (pixel.g > 200) + 4 * (pixel.b > 200);
            seen += pixel.r + pixel.g + pixel.b == 0 ? '.' : "?rgyb??w"[lit];
        }
        return seen;
    }
};

TEST_F(DrawingTest, ShapesAreRoundedBorderedClippedAndFilled) {
    Square<Shape>(canvas, {0, 0}, ShapeStyle{.color = RED, .radius = 80, .border = {GREEN, 10}});
    // (100, 5) lies in the border of 10, and (5, 5) lies outside the corner rounded by 80.
    EXPECT_EQ(Seen({{100, 100}, {100, 5}, {5, 5}}), "rg.");

    const auto window = Square<Group>(canvas, {300, 0}).Clipped();
    // The window spans x from 300 to 500 and its child from 400 to 600, so the child is cut off
    // between 490 and 510.
    Square<Shape>(window, {100, 0}, ShapeStyle{GREEN});
    EXPECT_EQ(Seen({{490, 100}, {510, 100}}), "g.");
    window->alpha = 0;
    EXPECT_EQ(Seen({{490, 100}}), ".");

    const auto image = Square<Image>(canvas, {600, 0}, Sprite::FromSvg(FLAG));
    // Of 200 units 0.3 covers 60, which takes in the points 20 from the starting edge. Clockwise
    // it is a turn of 108 degrees from the top, past the upper right point at 45 but short of the
    // lower right one at 135.
    image->fillAmount = 0.3f;
    const std::pair<FillFrom, const char*> cases[] = {{FillFrom::Left, "r..b"},
                                                      {FillFrom::Right, ".rb."},
                                                      {FillFrom::Top, "rr.."},
                                                      {FillFrom::Bottom, "..bb"},
                                                      {FillFrom::Clockwise, ".r.."}};
    for (const auto& [from, expected] : cases) {
        image->fillFrom = from;
        EXPECT_EQ(Seen({{620, 180}, {780, 180}, {780, 20}, {620, 20}}), expected);
    }
}

TEST_F(DrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    for (float x = 0; x < 1500; x += 300) {
        Square<Shape>(canvas, {x, 0}, ShapeStyle{GREEN, 8});
        Square<Image>(canvas, {x, 50}, Sprite::FromSvg(FLAG));
        Square<Shape>(canvas, {x, 200}, ShapeStyle{WHITE, 8});
    }
    // Only green lies at 25, the picture's blue and red halves at 75 and 175, and white covers the
    // picture from 200 up.
    EXPECT_EQ(Seen({{1300, 25}, {1300, 75}, {1300, 175}, {1300, 225}}), "gbrw");
    // The five columns do not touch each other, so each layer can be drawn for all of them in one
    // call. The layers overlap and must stay apart.
    EXPECT_EQ(gfx::Renderer::DrawCalls(), 3);

    // An opaque shape over everything leaves nothing beneath it to draw.
    Add<Shape>(canvas, "Backdrop", ShapeStyle{RED});
    EXPECT_EQ(Seen({{1300, 25}}), "r");
    EXPECT_EQ(gfx::Renderer::DrawCalls(), 1);
}

TEST_F(DrawingTest, APictureThatCannotBeReadIsReportedOnceAndLeftBlank) {
    const test::LogCapture log;
    Square<Image>(canvas, {0, 0}, Sprite::Load("art/missing.svg"));
    Square<Image>(canvas, {0, 0}, Sprite::FromSvg("<svg width=", "broken"));
    // Further frames would repeat the reports if they were made per draw; two bad pictures must
    // give two.
    driver.Step(3);
    EXPECT_EQ(Seen({{100, 100}}), ".");
    EXPECT_EQ(log.Count("cannot be shown"), 2);
}

}  // namespace
}  // namespace tandor::ui
