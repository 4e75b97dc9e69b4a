#pragma once

#include <vector>

#include "client/lobby/navigation/network_signal_widget.h"
#include "client/lobby/navigation/top_coin_layout_ui.h"
#include "client/lobby/navigation/top_vexel_pod_bar_ui.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

enum class NavigationColor { Light = 0, Dark = 1 };

/// The band above the lobby: a welcome, the tokens, the pods, the mute button and the side menu's button.
class MenuTopBar_New : public Component {
public:
    Ref<BasicButton> logoBasicButton;
    Ref<TopCoinLayoutUI> topCoinLayout;
    Ref<TopVexelPodBarUI> vexelPodViewBar;
    /// How near the relay's nearest region is, after each of their pings.
    Ref<NetworkSignalWidget> networkSignal;
    Ref<ui::Label> wellcomeText;
    Ref<ui::Graphic> burgerMenuImage;
    /// The mute button is worked by its own behaviour.
    Ref<BasicButton> muteButton, openMenuButton;

    /// The first take the navigation colour, and the second the other one.
    std::vector<Ref<ui::Graphic>> ChangeableElements, ChangeableElementsOpposite;
    Color lightColor, darkColor;
    Color openMenuHoverColor, openMenuNormalColor;

    void OpenMenuTriggered();
    void GameModeTriggered();
    /// The logo and the buttons of the tokens and the pods.
    void ToggleTandorButton(bool enable);
    void SetNavigationColor(NavigationColor color);
    void OnHoverEnter() { burgerMenuImage->color = openMenuHoverColor; }
    void OnHoverExit() { burgerMenuImage->color = openMenuNormalColor; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRegionSignal();
};

void BuildLayout(MenuTopBar_New& bar);

}  // namespace tandor
