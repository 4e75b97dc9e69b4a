/*
 * Builds the lobby's top bar as one row: logo, greeting, network signal, tokens, pods, mute button
 * and menu button. The bar's BuildLayout creates the token and pod widgets and passes each to its
 * own overload, which fills in that widget's fields. Clicks and hovers are bound here to methods
 * of the widgets, which then work through the stored references. Icons that follow the navigation
 * colour are also added to the bar's list of changeable elements.
 */
#include <string>

#include "client/kit/kit.h"
#include "client/lobby/navigation/menu_top_bar.h"
#include "client/lobby/navigation/mute_sounds_behaviour.h"
#include "client/lobby/navigation/sprite_rotator.h"

namespace tandor {
namespace {

// The face is clear, so buttons in this style show the pill behind them and not a shape of their
// own.
constexpr theme::ButtonStyle INSIDE_PILL{theme::Round(CLEAR), theme::Strong.In(theme::Cyan), 64, 64, 12};

// Styles the widget's own box and adds the icon as its first child, so it must run before the rest
// of the pill's content is added.
void DressAsPill(Component& widget, const std::string& icon, Color accent) {
    ui::Edit(widget).With<ui::Shape>().Height(64).AsRow(theme::SmallGap).Pad({16, 0, 0, 0})->SetStyle(theme::Pill.face);
    kit::Icon(widget, icon, 40, accent);
}

template <class Owner>
void OnHover(ui::Parent target, Owner& owner, void (Owner::*enter)(), void (Owner::*exit)()) {
    // Reuses a pointer area that the target already has, so hover handlers can be added to a
    // widget without a second area. The owner may be a different object from the target.
    const auto area = target->GetOrAdd<ui::PointerArea>();
    area->Entered.Subscribe(owner, enter);
    area->Exited.Subscribe(owner, exit);
}

void BuildMuteButton(MenuTopBar_New& bar, ui::Parent row) {
    const auto button = kit::IconButton<BasicButton>(row, "volume-high").Named("Mute");
    const auto mute = button.With<MuteSoundsBehaviour>();
    mute->muteButton = button.OnClick(mute, &MuteSoundsBehaviour::ToggleMute);
    // The sound-on sprite is taken from the button as built, so it must be read before any toggle
    // replaces it.
    mute->unmuteImage = button->icon->sprite;
    mute->muteImage = ui::Sprite::FromIcon("volume-off");
    bar.ChangeableElements.push_back(button->icon);
    bar.muteButton = button;
}

void BuildNetworkSignal(MenuTopBar_New& bar, ui::Parent row) {
    const auto widget = ui::Add<NetworkSignalWidget>(row, "NetworkSignal").AsRow(theme::SmallGap).CenterItems();
    const auto bars = kit::Row(widget, 4).AlignItems(ui::Align::End).Height(36);
    // One bar per quality text, each 4 taller than the last: level 0 is 12 high and level 3 is 24.
    // The row's height of 36 has room up to level 6.
    for (int level = 0; level < static_cast<int>(NetworkSignalWidget::QUALITY_TEXTS.size()); ++level)
        widget->networkSignalBars.push_back(kit::Surface(bars, theme::Round(theme::Muted)).Size(6, 12 + 4 * level));
    // The fixed width keeps the neighbouring widgets in place when the wording changes.
    widget->networkSignalText = kit::Text(widget, theme::Caption.Sized(22).OneLine()).Width(140);
    bar.networkSignal = widget;
}

}  // namespace

void BuildLayout(TopCoinLayoutUI& coins) {
    DressAsPill(coins, "coin", theme::Amber);

    // The amount, the spinner and the refresh button share this box, so exchanging one for another
    // does not change the pill's width.
    const auto amount = ui::AddBox(coins, "Balance").Width(120);
    // Hover is watched on the box, because the refresh button starts hidden and could not notice
    // the pointer itself.
    OnHover(amount, coins, &TopCoinLayoutUI::OnHoverEnter, &TopCoinLayoutUI::OnHoverExit);
    coins.tokenAmountText = kit::Text(amount, theme::Strong.Sized(32).Centered());
    coins.loadingBar = kit::Spinner(amount, 36, theme::Amber).GetObject();
    coins.refreshButton = kit::IconButton(amount, "refresh", INSIDE_PILL)
                              .Hidden()
                              .OnClick(coins, &TopCoinLayoutUI::CallUpdateTokenBalances);
    coins.buyButton = kit::IconButton<BasicButton>(coins, "plus", INSIDE_PILL)
                          .Named("BuyTokens")
                          .OnClick(coins, &TopCoinLayoutUI::OnBuyCoinsPressed);
}

void BuildLayout(TopVexelPodBarUI& pods) {
    DressAsPill(pods, "cube", theme::Pink);
    pods.pinkColor = theme::Pink;
    pods.darkGreyColor = theme::Panel;
    pods.lightGreyColor = theme::Muted;

    // The same arrangement as the token balance: the name, the refresh button and the waiting icon
    // share one box, which also watches the hover.
    const auto name = ui::AddBox(pods, "PodsName").Width(84);
    OnHover(name, pods, &TopVexelPodBarUI::OnMouseHover_VexelText, &TopVexelPodBarUI::OnMouseExit_VexelText);
    pods.mainText = kit::Text(name, "PODS", theme::Strong.Sized(26).Centered()).GetObject();
    pods.refreshButton = kit::IconButton(name, "refresh", INSIDE_PILL)
                             .Hidden()
                             .OnClick(pods, &TopVexelPodBarUI::OnRefreshButtonPressed)
                             .GetObject();
    pods.waitingIcon = kit::Icon(name, "autorenew", 36).Hidden().GetObject();
    pods.waitingIcon->Add<SpriteRotator>(pods.waitingIcon, -6.0f);

    const auto view = ui::Add<BasicButton>(pods, "ViewPods").AsRow(10).Pad({16, 0, 12, 0});
    kit::AddFace(*view, INSIDE_PILL);
    OnHover(view, pods, &TopVexelPodBarUI::OnViewButtonHoverEnter, &TopVexelPodBarUI::OnViewButtonHoverExit);
    pods.viewButton = view.OnClick(pods, &TopVexelPodBarUI::OnButtonPressed_ViewButton);
    pods.viewButtonCaptionText = kit::Text(view, "VIEW", theme::Caption.Sized(22));
    // The minimum width equals the height, so a short count sits in a circle. A text 12 wide plus
    // 10 of padding on each side makes 32 and is raised to 40, while one 30 wide stretches the
    // shape to 50.
    const auto disc =
        kit::Surface(view, theme::Round(WHITE)).Height(40).MinWidth(40).AsRow().Pad({10, 0}).CenterItems();
    pods.viewButtonCountBackgroundImage = disc;
    pods.viewButtonCountText = kit::Text(disc, "0", theme::Caption.Centered()).Named("PodCount");

    // Its top edge hangs from the pill's bottom edge with a gap of 12. Pointer events pass through
    // it, so it does not block what lies beneath.
    const auto tooltip = kit::Panel(pods).Pad(16).At(ui::Anchor::Bottom, {0, -12}).Pivot(ui::Anchor::Top).PassThrough();
    kit::Text(tooltip, "Win multiplayer races to earn pods", theme::Caption.In(theme::Text));
    pods.tooltip = tooltip.GetObject();
}

void BuildLayout(MenuTopBar_New& bar) {
    const auto row = kit::Bar(bar).Pad({theme::Margin, 0, 28, 0});
    // The menu icon's resting colour starts out equal to the light one, so a hover that ends
    // before any SetNavigationColor call still restores a valid colour.
    bar.lightColor = bar.openMenuNormalColor = theme::Text;
    bar.darkColor = theme::Night;
    bar.openMenuHoverColor = theme::Cyan;

    bar.logoBasicButton = ui::Add<BasicButton>(row, "Logo").AsRow().OnClick(bar, &MenuTopBar_New::GameModeTriggered);
    kit::Logo(bar.logoBasicButton);
    // The greeting takes up the free width, which pushes everything after it to the far end of the
    // row.
    bar.wellcomeText = kit::Text(row, theme::Caption.Sized(26)).Flex().Margin({theme::LargeGap, 0});
    BuildNetworkSignal(bar, row);

    bar.topCoinLayout = ui::Add<TopCoinLayoutUI>(row, "Tokens");
    BuildLayout(*bar.topCoinLayout);
    bar.vexelPodViewBar = ui::Add<TopVexelPodBarUI>(row, "Pods");
    BuildLayout(*bar.vexelPodViewBar);
    BuildMuteButton(bar, row);

    const auto menu =
        kit::IconButton<BasicButton>(row, "menu").Named("OpenMenu").OnClick(bar, &MenuTopBar_New::OpenMenuTriggered);
    OnHover(menu, bar, &MenuTopBar_New::OnHoverEnter, &MenuTopBar_New::OnHoverExit);
    bar.openMenuButton = menu;
    // The same icon is reached in two ways: hovering recolours it through this field, and
    // SetNavigationColor through the list below.
    bar.burgerMenuImage = menu->icon;
    bar.ChangeableElements.push_back(menu->icon);
}

}  // namespace tandor
