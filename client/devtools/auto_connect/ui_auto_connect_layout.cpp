/*
 * Builds the auto-connect screen and the scene that holds it. The widgets made here are stored in
 * the screen's public references, through which its code later writes the log, shows the hidden
 * controls and hides the canvas.
 */
#include "client/app/service_locator.h"
#include "client/devtools/auto_connect/ui_auto_connect.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

/// The content area of the console, which keeps only the newest lines that fit.
constexpr float CONSOLE_CONTENT_HEIGHT = 2400;

}  // namespace

void BuildLayout(UIAutoConnect& screen) {
    const auto canvas = ui::AddBox(screen, "Canvas");
    canvas.GetObject().Add<ui::Canvas>();
    // Kept so that `StartRace` can hide the whole screen once the race takes over.
    screen.Canvas = canvas.GetObject();
    kit::Surface(canvas, {.color = theme::Night}).Fill();

    const auto page = kit::Row(ui::AddBox(canvas, "Area").InSafeArea(), theme::LargeGap).Pad(theme::Margin);
    const auto console = kit::Panel(page, theme::Sunken).Flex().Named("Console");
    const auto view = ui::Add<ui::ScrollView>(console, "View").Flex().Clipped();
    // A fixed height, because `FitConsole` trims the text against it; it does not grow with the
    // log.
    view->content->height = CONSOLE_CONTENT_HEIGHT;
    screen.Console = view;
    screen.ConsoleText = kit::Text(*view->content, theme::Small.In(theme::Text).Top()).Fill().Named("ConsoleText");
    const auto bar = ui::Add<ui::ScrollBar>(console, "ScrollBar").Width(12).At(Anchor::Right, {-8, 0});
    bar.GetBox().flex = 0;
    bar->view = view;

    const auto side = kit::Column(page, theme::Gap).Width(520);
    kit::Text(side, "AUTO-CONNECT", theme::Title.In(theme::Amber));
    kit::Text(side, "Joins an open relay room or opens one. The room's master picks the map and starts the race.",
              theme::Body.In(theme::Muted));
    // Both controls start hidden. `OnUpdate` shows them to the room's master when a map or more
    // players are still needed.
    screen.MapDropdown = kit::Dropdown(side).Named("Map").Hidden();
    screen.SkipWaitingButton = kit::PrimaryButton(side, "START NOW")
                                   .Named("SkipWaiting")
                                   .OnClick(screen, &UIAutoConnect::OnUISkipWaitingButtonClicked)
                                   .Hidden();
}

// A race needs two racers, and the template is the record that the balancing made.
void BuildAutoConnectScene(Object& scene) {
    const auto screen = ui::Add<UIAutoConnect>(scene, "UIAutoConnect");
    screen->MaxPlayers = 2;
    screen->WaitForAll = true;
    // Without this service the template stays empty, and `StartRace` falls back to a default
    // record.
    if (const auto config = ServiceLocator::TryGet<sim::RuntimeConfig>()) screen->RuntimeConfigContainer = *config;
    BuildLayout(*screen);
}

}  // namespace tandor
