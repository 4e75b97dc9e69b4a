/*
 * Builds the bar at the bottom of the lobby: five tabs in a centred row and a menu button at the
 * right end. Tab makes the look and the hover effect of each, and BuildLayout attaches the click
 * handlers. The lit tab is chosen by its caption, so captions double as identifiers.
 */
#include <string>

#include "client/kit/kit.h"
#include "client/lobby/navigation/navigation_bar.h"
#include "client/lobby/sprites/text_widgets.h"
#include "client/screens/buttons/basic_button.h"

namespace tandor {
namespace {

// The one colour chosen here is used for the icon, the caption and the marker strip. The lit tab
// differs in look only: it still gets a click handler from the caller.
ui::Node<BasicButton> Tab(ui::Parent row, const std::string& caption, const std::string& icon, bool isCurrent) {
    const Color ink = isCurrent ? theme::Cyan : theme::Muted;
    const auto tab = ui::Add<BasicButton>(row, caption).Width(224).AsColumn(4).CenterItems();
    kit::AddFace(*tab, theme::Plain);
    kit::Icon(tab, icon, 56, ink);
    const auto label = kit::Text(tab, caption, theme::Caption.In(ink));
    // A tab that leads elsewhere lights its caption under the pointer.
    if (!isCurrent) {
        const auto coloring = label.With<TextColoring>();
        coloring->thisText = label;
        tab->OnPointerEnterEvent.Subscribe(coloring, [coloring] { coloring->ChangeColor(theme::Text); });
        // The resting colour is captured by value because the handler runs long after this
        // function has returned.
        tab->OnPointerExitEvent.Subscribe(coloring, [coloring, ink] { coloring->ChangeColor(ink); });
    }
    if (isCurrent)
        kit::Surface(tab, {.color = ink, .radius = ui::ROUND, .glow = {ink.WithAlpha(0.5f), 16}})
            .At(ui::Anchor::Top)
            .Size(140, 6);
    return tab;
}

}  // namespace

void BuildLayout(NavigationBar& bar, std::string_view currentTab) {
    const auto row = kit::Bar(bar, Edge::Bottom, NavigationBar::HEIGHT).Justify(Align::Center);
    const auto tab = [&](const char* caption, const char* icon) {
        // Compares the text and not the pointers, since currentTab is a string_view. With "MASKS"
        // only that tab is lit; a caption that matches none leaves all of them unlit.
        return Tab(row, caption, icon, caption == currentTab);
    };

    tab("HOME", "home").OnClick(bar, &NavigationBar::OnGoHomePressed);
    tab("RACERS", "account").OnClick(bar, &NavigationBar::OnDrivonsScreenSelected);
    tab("MASKS", "emoticon-devil").OnClick(bar, &NavigationBar::OnMaskScreenSelected);
    // Wrapped in a lambda because the handler takes an argument that a click does not supply.
    tab("DECKS", "cards").OnClick(bar, [&bar] { bar.OnDeckScreenSelected(false); });
    tab("ARENAS", "flag-checkered").OnClick(bar, &NavigationBar::OnArenaSelected);

    // At the end of the band, so that the tabs stand in the same places whether or not it shows.
    bar.menuNavBarButton =
        Tab(row, "MENU", "menu", false).At(ui::Anchor::Right).OnClick(bar, &NavigationBar::OnNavMenuPressed);
}

}  // namespace tandor
