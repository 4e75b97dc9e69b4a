/*
 * Keeps the lobby's top bar up to date: the greeting, the pods, the relay signal and the
 * navigation colours. While enabled, the bar listens for new region pings and redraws the signal
 * after each one.
 */
#include "client/lobby/navigation/menu_top_bar.h"

#include "client/app/account/custodial_wallet.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/lobby/navigation/nav_menu.h"
#include "client/lobby/navigation/region_signal.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void MenuTopBar_New::OnEnable() {
    wellcomeText->SetLiteralText("WELCOME, " + CustodialWalletServicesManager::CustodialWallet()->PlayerHandle());
    vexelPodViewBar->Show();
    // The subscription brings only later pings, so the direct call below shows the results that
    // have already arrived.
    if (const auto regions = ServiceLocator::TryGet<PhotonRegionsHandler>())
        regions->EventRegionsReceived.Subscribe(*this, &MenuTopBar_New::ShowRegionSignal);
    ShowRegionSignal();
}

// Undoes the subscription of OnEnable, so that a hidden bar is not called and repeated enabling
// does not pile up handlers.
void MenuTopBar_New::OnDisable() {
    if (const auto regions = ServiceLocator::TryGet<PhotonRegionsHandler>())
        regions->EventRegionsReceived.Unsubscribe(*this);
}

// Works without a handler too: the region list is static, and the default latency limit stands in
// for the handler's own.
void MenuTopBar_New::ShowRegionSignal() {
    const auto handler = ServiceLocator::TryGet<PhotonRegionsHandler>();
    const int allowed =
        handler ? handler->maximumLatencyAllowed : PhotonRegionsHandler::DEFAULT_MAXIMUM_LATENCY_ALLOWED;
    networkSignal->SetSignal(RegionSignalQuality(PhotonRegionsHandler::Regions(), allowed));
}

void MenuTopBar_New::OpenMenuTriggered() {
    TandorScreenManager::Open<NavMenu>();
}

void MenuTopBar_New::GameModeTriggered() {
    BackToHome();
}

void MenuTopBar_New::ToggleTandorButton(bool enable) {
    logoBasicButton->SetInteractable(enable);
    topCoinLayout->ToggleBuyButton(enable);
    vexelPodViewBar->ToggleViewButton(enable);
}

void MenuTopBar_New::SetNavigationColor(NavigationColor color) {
    const bool isDark = color == NavigationColor::Dark;
    // Stored as well as applied, because OnHoverExit restores this colour; otherwise leaving the
    // button would bring back the previous one. With Dark, the first list turns to darkColor and
    // the opposite list to lightColor.
    openMenuNormalColor = isDark ? darkColor : lightColor;
    for (const Ref<ui::Graphic>& element : ChangeableElements) element->color = openMenuNormalColor;
    for (const Ref<ui::Graphic>& element : ChangeableElementsOpposite) element->color = isDark ? lightColor : darkColor;
}

}  // namespace tandor
