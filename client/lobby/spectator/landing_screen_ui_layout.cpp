/*
 * Builds the spectator's first view: the logo at the top, a central panel with the search button
 * and its response line, and the version in the bottom corner. The three blocks are anchored to
 * the safe area separately, so one can grow without moving the others.
 */
#include "client/kit/kit.h"
#include "client/lobby/spectator/landing_screen_ui.h"

namespace tandor {

void BuildLayout(LandingScreenUI& landing) {
    // Order 0 lies above the scene's backdrop at -1 and below the debug panel at 1.
    landing.GetObject().Add<ui::Canvas>(0);
    const auto area = ui::AddBox(landing, "SafeArea").InSafeArea();

    const auto brand = kit::Column(area, 0).At(Anchor::Top, {0, -40});
    kit::Logo(brand, 120);
    kit::Text(brand, "LIVE EVENTS", theme::Heading.In(theme::Pink).Centered());

    const auto panel = kit::Panel(area, theme::Glass).At(Anchor::Center, {0, -90}).Width(960).Pad({theme::Margin, 40});
    kit::Text(panel, "WATCH THE NEXT RACE", theme::Title.Centered());
    kit::Text(panel, "Two racers meet live. Follow either of them, lap by lap, and see how the crowd bets.",
              theme::Body.In(theme::Muted).Centered());
    landing.SearchForMatchButton = kit::Button(panel, theme::Hero, "SPECTATE")
                                       .AlignSelf(Align::Center)
                                       .Margin({0, theme::Gap, 0, 0})
                                       .OnClick(landing, &LandingScreenUI::Search);
    // The fixed height keeps the line's room while its text is empty, so the panel does not change
    // size each time AskAgain clears the message.
    landing.apiResponseText = kit::Text(panel, theme::Strong.In(theme::Amber).Centered()).Named("Response").Height(48);

    landing.versionNumber =
        kit::Text(area, theme::Caption.Right()).Named("Version").At(Anchor::BottomRight, {-theme::Margin, 24});
}

}  // namespace tandor
