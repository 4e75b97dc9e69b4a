/*
 * Runs the shop's two tabs and its count of pods. Initialize hooks the count to receipt updates,
 * shows it once straight away, then opens the tab named in the context, or the products tab
 * without one. OpenTab reports the tab, lights its toggle and leaves one page active.
 */
#include "client/accounts_view/shop/shop_screen.h"

#include <stdexcept>

#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"

namespace tandor {

void ShopScreen::OnCreate() {
    UIScreen::OnCreate();
    _analyticsManager = ServiceLocator::Get<AnalyticsManager>();
    _caches = ServiceLocator::Get<BackendCaches>();
}

Task<> ShopScreen::Initialize(std::shared_ptr<ShopScreenContext> context) {
    // Removing the handler first keeps it single when Initialize runs again on the same screen.
    _caches->OnRewardReceiptsUpdated.Unsubscribe(*this, &ShopScreen::UpdateVexelPodsCount);
    _caches->OnRewardReceiptsUpdated.Subscribe(*this, &ShopScreen::UpdateVexelPodsCount);
    UpdateVexelPodsCount();
    OpenTab(context ? context->Tab : ShopTabs::Shop);
    return {};
}

void ShopScreen::UpdateVexelPodsCount() {
    unopenedPodsCount->SetLiteralText(std::to_string(_caches->RewardReceipts.size()));
}

void ShopScreen::OpenTab(ShopTabs tab) {
    // OpenTab(int) casts its number unchecked, so a bad index is stopped here, before analytics or
    // the toggles see it.
    if (tab != ShopTabs::Shop && tab != ShopTabs::VexelPods) throw std::out_of_range("There is no such shop tab.");
    _analyticsManager->OnShopOpened(tab);
    UpdateToggles(tab);
    const bool pods = tab == ShopTabs::VexelPods;
    shopTab->GetObject().SetActive(!pods);
    vexelPodsTab->GetObject().SetActive(pods);
    // Initialized on every opening, after its object has been made active.
    if (pods) vexelPodsTab->Initialize();
}

void ShopScreen::UpdateToggles(ShopTabs tab) {
    vexelPodsTabToggle->MarkAsSelected(tab == ShopTabs::VexelPods);
    shopTabToggle->MarkAsSelected(tab == ShopTabs::Shop);
}

}  // namespace tandor
