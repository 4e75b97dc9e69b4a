#pragma once

#include <string_view>

#include "client/screens/buttons/basic_button.h"

namespace tandor {

/// The band below the lobby that leads to the racers, masks, decks and arenas.
class NavigationBar : public Component {
public:
    /// Canvas units.
    static constexpr float HEIGHT = 128;

    /// Opens the side menu. A screen whose top bar has the menu's button hides it.
    Ref<BasicButton> menuNavBarButton;

    void OnGoHomePressed();
    void OnNavMenuPressed();
    void OnMaskScreenSelected();
    void OnDeckScreenSelected(bool isArenaPaymentFlow);
    void OnDrivonsScreenSelected();
    void OnArenaSelected();
};

/// `currentTab` is the caption of the tab that is lit.
void BuildLayout(NavigationBar& bar, std::string_view currentTab = "HOME");

}  // namespace tandor
