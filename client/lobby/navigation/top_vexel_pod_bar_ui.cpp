/*
 * Keeps the pod count and the view button in line with the reward receipts, one pod for each
 * receipt. Counts arrive by two routes, the reply to a load and the backend's update event, and
 * both end in SetPodsAmount. The event is followed only between Show and Hide, whereas the login
 * subscription made in OnCreate is not dropped by Hide.
 */
#include "client/lobby/navigation/top_vexel_pod_bar_ui.h"

#include <algorithm>
#include <string>

#include "client/accounts/store/shop_tabs.h"
#include "client/accounts_view/shop/shop_screen_utils.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

Ref<BEServicesManager> Backend() {
    return ServiceLocator::Get<BEServicesManager>();
}

}  // namespace

void TopVexelPodBarUI::OnCreate() {
    Backend()->PlayerLoggedIn.Subscribe(*this, &TopVexelPodBarUI::LoadVexelPodsFromServer);
}

void TopVexelPodBarUI::Show() {
    HideTooltip();
    DisableViewButton();
    Backend()->OnRewardReceiptsUpdated.Subscribe(*this, &TopVexelPodBarUI::OnRewardReceiptsUpdated);
    // Without an ID nothing is requested yet; the PlayerLoggedIn subscription loads the pods
    // later.
    if (!Backend()->PlayfabID().empty()) LoadVexelPodsFromServer();
}

void TopVexelPodBarUI::Hide() {
    Backend()->OnRewardReceiptsUpdated.Unsubscribe(*this);
    StopAllRoutines();
}

void TopVexelPodBarUI::ToggleViewButton(bool enable) {
    enable ? LoadVexelPodsFromServer() : DisableViewButton();
}

void TopVexelPodBarUI::LoadVexelPodsFromServer() {
    Backend()->UpdateRewardReceipts({*this, [this](bool success, const std::string&, const auto& receipts) {
                                         // A failed request changes nothing, so a button that was
                                         // switched off before the load stays off.
                                         if (success) SetPodsAmount(static_cast<int>(receipts.size()));
                                     }});
}

void TopVexelPodBarUI::OnRewardReceiptsUpdated() {
    SetPodsAmount(static_cast<int>(Backend()->RewardReceipts.size()));
}

void TopVexelPodBarUI::SetPodsAmount(int amount) {
    // Remembers the count's outcome apart from the button's look: DisableViewButton greys the
    // button but leaves this alone, so the tooltip does not appear during a reload if there were
    // pods before. An amount of 3 turns the button on; 0 or -1 shows "0" and turns it off.
    _hasPods = amount > 0;
    viewButtonCountText->SetText(ToText(std::max(amount, 0)));
    SetViewButtonLook(_hasPods);
}

void TopVexelPodBarUI::SetViewButtonLook(bool enabled) {
    viewButtonCountText->color = enabled ? pinkColor : darkGreyColor;
    viewButtonCaptionText->color = viewButtonCountBackgroundImage->color = enabled ? WHITE : lightGreyColor;
    viewButton->SetInteractable(enabled);
}

void TopVexelPodBarUI::OnRefreshButtonPressed() {
    if (waitingIcon->IsActiveSelf()) return;

    DisableViewButton();
    LoadVexelPodsFromServer();
}

void TopVexelPodBarUI::OnButtonPressed_ViewButton() {
    ShopScreenUtils::Open(ShopTabs::VexelPods);
}

void TopVexelPodBarUI::OnViewButtonHoverEnter() {
    if (!_hasPods) ShowTooltip();
}

void TopVexelPodBarUI::OfferRefresh(bool offer) {
    if (waitingIcon->IsActiveSelf()) return;

    // The text and the refresh button take turns, so exactly one of them is active after this.
    mainText->SetActive(!offer);
    refreshButton->SetActive(offer);
}

}  // namespace tandor
