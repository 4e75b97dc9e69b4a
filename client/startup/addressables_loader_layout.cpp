/*
 * Builds the loading view in code: a backdrop, the brand at the top, and a panel at the bottom
 * with hints, progress bar, status line and retry button. BuildLayout hands the bar, the status
 * label and the button to the loader, which drives them from then on.
 */
#include "client/kit/kit.h"
#include "client/screens/alerts/game_loader_screen.h"
#include "client/startup/addressables_loader_ui_manager.h"

namespace tandor {
namespace {

void AddHints(ui::Parent parent) {
    // The column carries the GameLoaderScreen itself, which is given the two labels and the pairs
    // of title and subtitle to put in them.
    const auto hints = kit::Column(parent, theme::SmallGap).Named("Hints").With<GameLoaderScreen>();
    hints->title = kit::Text(hints, theme::Heading.In(theme::Amber).Centered());
    hints->subtitle = kit::Text(hints, theme::Body.Centered());
    hints->textCarousels = {
        {"THREE LANES, ONE RIVAL", "Switch lanes to pick up energy and to dodge traps."},
        {"ENERGY PAYS FOR CARDS", "Attack, shield, steal or boost: your deck decides how you race."},
        {"STAY CLOSE", "Ride your rival's slipstream, then burst past."},
    };
}

}  // namespace

void BuildLayout(AddressablesLoaderUIManager& loader) {
    loader.GetObject().Add<ui::Canvas>(-1);
    kit::Backdrop(loader);
    const auto area = ui::AddBox(loader, "SafeArea").InSafeArea();

    const auto brand = kit::Column(area, 0).At({0.5f, 0.92f});
    kit::Logo(brand, 232);
    kit::Text(brand, "RACE.  PLAY.  WRECK.", theme::Heading.Centered());

    const auto panel =
        kit::Panel(area, theme::Glass).At(ui::Anchor::Bottom, {0, 64}).Width(1120).Pad({theme::Margin, 36});
    AddHints(panel);
    loader.slider = kit::ProgressBar(panel, theme::Cyan, 24).Margin({0, theme::Gap, 0, 0});
    loader.loadText = kit::Text(panel, theme::Caption.Sized(26).Centered()).Named("Status");
    // Starts hidden: OnDownloadFailed shows it and RetryDownload hides it again. The loader keeps
    // the object and not the button, since it only switches it on and off.
    loader.retryButton = kit::PrimaryButton(panel, "TRY AGAIN")
                             .AlignSelf(ui::Align::Center)
                             .OnClick(loader, &AddressablesLoaderUIManager::RetryDownload)
                             .Hidden()
                             .GetObject();
}

}  // namespace tandor
