/*
 * Draws each gallery page offscreen at two window sizes, saves a screenshot of both and fails when
 * a page needs more draw calls than allowed.
 */
#include "platform/engine/render/renderer.h"
#include "platform/engine/window/window.h"
#include "tests/client/kit/gallery/gallery.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

class KitShots : public UiTest {
protected:
    KitShots() : UiTest(DisplayMode::Offscreen) {}

    /// Draws the page in a small window and on a wide phone.
    void Shoot(const std::string& name, int mostDrawCalls = 10) {
        for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
            Window::Resize(width, height);
            // The steps let the layout follow the new size before the picture is taken; the draw
            // calls are read after it, so they belong to this size.
            driver.Step(2);
            driver.Screenshot(Format("{0}-{1}x{2}", name, width, height));
            EXPECT_LE(gfx::Renderer::DrawCalls(), mostDrawCalls) << width;
        }
    }
};

TEST_F(KitShots, City) {
    BuildCityPage(canvas);
    Shoot("KitCity");
}

TEST_F(KitShots, Cards) {
    BuildCardsPage(canvas);
    Shoot("KitCards");
}

TEST_F(KitShots, Controls) {
    BuildControlsPage(canvas);
    driver.Fill("Your name", "Swift");
    Shoot("KitControls");
}

TEST_F(KitShots, Dialog) {
    BuildCityPage(canvas);
    BuildDialog(canvas);
    Shoot("KitDialog");
}

}  // namespace
}  // namespace tandor::test
