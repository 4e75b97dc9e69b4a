/*
 * Holds the shop's shared entry points and the rules for picking a pod. Open leads to the shop
 * screen or to an error popup. The two lookups work on the cached receipts and share IsReady, so
 * the number shown to the player and the pod then opened follow the same test.
 */
#include "client/accounts_view/shop/shop_screen_utils.h"

#include "client/accounts/store/shop_service.h"
#include "client/accounts/store/vexel_pod_type_tools.h"
#include "client/accounts_view/shop/shop_screen.h"
#include "client/accounts_view/shop/vexel_pods_opening_popup.h"
#include "client/analytics/analytics_manager.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

// Both fields are text on the receipt, so the rarity is converted to its string before comparing.
bool IsReady(const RewardReceipt& receipt, VexelPodRarity rarity) {
    return receipt.receiptState == VexelPodTypeTools::READY_TO_CLAIM_STATE &&
           receipt.supplyPodRarity == VexelPodTypeTools::VexelPodTypeToString(rarity);
}

}  // namespace

void ShopScreenUtils::Open(ShopTabs tab) {
    // With the shop already open, the requested tab is ignored and the current one stays.
    if (TandorScreenManager::IsOpened<ShopScreen>()) return;
    const auto shop = ServiceLocator::TryGet<ShopService>();
    // A service that is not registered and one that is not initialized end the same way: the
    // failure is reported and the popup shown.
    if (shop && shop->IsInitialized()) {
        TandorScreenManager::Open<ShopScreen>(ShopScreenContext{tab});
        return;
    }
    ServiceLocator::Get<AnalyticsManager>()->OnShopFailedToOpened();
    ErrorPopup::Show("Oops, the marketplace is disabled", "Please try again later", "Ok!", {}, IconStates::Error);
}

int ShopScreenUtils::GetCountVexelPodsReadyToOpen(const BackendCaches& caches, VexelPodRarity rarity) {
    return static_cast<int>(std::ranges::count_if(caches.RewardReceipts,
                                                  [rarity](const auto& receipt) { return IsReady(receipt, rarity); }));
}

SuitableVexelPod ShopScreenUtils::GetBestSuitableVexelPodToOpen(const BackendCaches& caches,
                                                                const ShopService& shopService, VexelPodRarity rarity) {
    std::optional<std::string> first;
    // The first ready plus pod ends the search; otherwise the first ready pod is used. With ready
    // pods A (plain), B (plain) and C (plus), the result is C; without C it is A.
    for (const RewardReceipt& receipt : caches.RewardReceipts) {
        if (!IsReady(receipt, rarity)) continue;
        if (shopService.IsPlusVexelPod(receipt.supplyPodId)) return {receipt.id, true};
        if (!first) first = receipt.id;
    }
    // With no ready pod of this rarity the receipt id is empty, so callers have to allow for that.
    return {first, false};
}

void ShopScreenUtils::ShowOpeningVexelPods(VexelPodRarity rarity, std::optional<std::string> receiptId, bool isBought,
                                           bool isPaymentFlow) {
    TandorScreenManager::Open<VexelPodsOpeningPopup>(
        VexelPodsOpeningPopupContext{rarity, receiptId.value_or(""), isBought, isPaymentFlow},
        {.replaceExisting = true});
}

}  // namespace tandor
