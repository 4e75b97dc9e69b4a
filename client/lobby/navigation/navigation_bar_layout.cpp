#include <string>

#include "client/kit/kit.h"
#include "client/lobby/navigation/navigation_bar.h"
#include "client/screens/buttons/basic_button.h"

namespace tandor {
namespace {

ui::Node<BasicButton> Tab(ui::Parent row, const std::string& caption, const std::string& icon,
                          Color ink = theme::Muted) {
    const auto tab = ui::Add<BasicButton>(row, caption).Width(224).AsColumn(4).CenterItems();
    kit::AddFace(*tab, theme::Plain);
    kit::Icon(tab, icon, 56, ink);
    kit::Text(tab, caption, theme::Caption.In(ink));
    return tab;
}

}  // namespace

void BuildLayout(NavigationBar& bar) {
    const auto row = kit::Bar(bar, Edge::Bottom, NavigationBar::HEIGHT).Justify(Align::Center);

    const auto home = Tab(row, "HOME", "home", theme::Cyan).OnClick(bar, &NavigationBar::OnGoHomePressed);
    kit::Surface(home, {.color = theme::Cyan, .radius = ui::ROUND, .glow = {theme::Cyan.WithAlpha(0.5f), 16}})
        .At(ui::Anchor::Top)
        .Size(140, 6);

    Tab(row, "RACERS", "account").OnClick(bar, &NavigationBar::OnDrivonsScreenSelected);
    Tab(row, "MASKS", "emoticon-devil").OnClick(bar, &NavigationBar::OnMaskScreenSelected);
    Tab(row, "DECKS", "cards").OnClick(bar, [&bar] { bar.OnDeckScreenSelected(false); });
    Tab(row, "ARENAS", "flag-checkered").OnClick(bar, &NavigationBar::OnArenaSelected);
}

}  // namespace tandor
