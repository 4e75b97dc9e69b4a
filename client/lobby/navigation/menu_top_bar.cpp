#include "client/lobby/navigation/menu_top_bar.h"

#include "client/app/account/custodial_wallet.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/lobby/navigation/nav_menu.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void MenuTopBar_New::OnEnable() {
    wellcomeText->SetLiteralText("WELCOME, " + CustodialWalletServicesManager::CustodialWallet()->PlayerHandle());
    vexelPodViewBar->Show();
}

void MenuTopBar_New::OpenMenuTriggered() {
    TandorScreenManager::Open<NavMenu>();
}

void MenuTopBar_New::GameModeTriggered() {
    BackToHome();
}

void MenuTopBar_New::SetNavigationColor(NavigationColor color) {
    const bool isDark = color == NavigationColor::Dark;
    openMenuNormalColor = isDark ? darkColor : lightColor;
    for (const Ref<ui::Graphic>& element : ChangeableElements) element->color = openMenuNormalColor;
    for (const Ref<ui::Graphic>& element : ChangeableElementsOpposite) element->color = isDark ? lightColor : darkColor;
}

}  // namespace tandor
