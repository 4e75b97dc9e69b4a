/*
 * Shows which reward receipts are ready to claim and starts their opening, singly by rarity or all
 * at once. Cached receipts flow down into the counters of vexelPodsToClaim, and its press events
 * come back up to ShowOpeningVexelPod. OnCreate has to fetch the services before Initialize runs,
 * since the subscriptions and the first drawing both use the receipt cache.
 */
#include "client/accounts_view/shop/vexel_pods_tab.h"

#include "client/accounts/store/shop_service.h"
#include "client/accounts/store/vexel_pod_type_tools.h"
#include "client/accounts_view/shop/shop_screen_utils.h"
#include "client/accounts_view/shop/vexel_pods_rewards_popup.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/browser_pages.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void VexelPodsTab::OnCreate() {
    _caches = ServiceLocator::Get<BackendCaches>();
    _pages = ServiceLocator::Get<BrowserPages>();
    _shopService = ServiceLocator::Get<ShopService>();
}

void VexelPodsTab::Initialize() {
    // Dropping the earlier subscriptions first keeps a second showing from doubling them;
    // otherwise one press would open a pod twice.
    Unsubscribe();
    vexelPodsToClaim->OnClaimCommonPressed.Subscribe(*this, &VexelPodsTab::OnClaimCommonPressedEvent);
    vexelPodsToClaim->OnClaimRarePressed.Subscribe(*this, &VexelPodsTab::OnClaimRarePressedEvent);
    vexelPodsToClaim->OnClaimLegendaryPressed.Subscribe(*this, &VexelPodsTab::OnClaimLegendaryPressedEvent);
    vexelPodsToClaim->OnClaimEpicPressed.Subscribe(*this, &VexelPodsTab::OnClaimEpicPressedEvent);
    _caches->OnRewardReceiptsUpdated.Subscribe(*this, &VexelPodsTab::ShowVexelPods);
    // The cache event only tells of later updates, so the receipts already held are drawn here.
    ShowVexelPods();
}

// Called from Initialize and from OnDestroy, so it tolerates a tab whose counters or caches are
// not set.
void VexelPodsTab::Unsubscribe() {
    if (vexelPodsToClaim) {
        vexelPodsToClaim->OnClaimCommonPressed.Unsubscribe(*this, &VexelPodsTab::OnClaimCommonPressedEvent);
        vexelPodsToClaim->OnClaimRarePressed.Unsubscribe(*this, &VexelPodsTab::OnClaimRarePressedEvent);
        vexelPodsToClaim->OnClaimLegendaryPressed.Unsubscribe(*this, &VexelPodsTab::OnClaimLegendaryPressedEvent);
        vexelPodsToClaim->OnClaimEpicPressed.Unsubscribe(*this, &VexelPodsTab::OnClaimEpicPressedEvent);
    }
    if (_caches) _caches->OnRewardReceiptsUpdated.Unsubscribe(*this, &VexelPodsTab::ShowVexelPods);
}

void VexelPodsTab::ShowVexelPods() {
    const auto& receipts = _caches->RewardReceipts;
    vexelPodsToClaim->Configure(receipts);
    _claimAllButton->SetInteractable(std::ranges::any_of(receipts, [](const RewardReceipt& receipt) {
        return receipt.receiptState == VexelPodTypeTools::READY_TO_CLAIM_STATE;
    }));
}

void VexelPodsTab::ShowOpeningVexelPod(VexelPodRarity rarity) {
    // The receipt is picked at the moment of the press, from the cache as it is then, not from
    // what the counters last showed.
    const SuitableVexelPod pod = ShopScreenUtils::GetBestSuitableVexelPodToOpen(*_caches, *_shopService, rarity);
    ShopScreenUtils::ShowOpeningVexelPods(rarity, pod.receiptId, pod.isPlus, false);
}

void VexelPodsTab::ClaimAll() {
    std::vector<std::string> ids;
    for (const RewardReceipt& receipt : _caches->RewardReceipts) {
        // The same state test as in ShowVexelPods, so the list is not empty while the button it
        // enables is in step with the cache.
        if (receipt.receiptState == VexelPodTypeTools::READY_TO_CLAIM_STATE) ids.push_back(receipt.id);
    }
    TandorScreenManager::Open<VexelPodsRewardsPopup>(VexelPodsRewardsPopupContext{ids, false, std::nullopt},
                                                     {.replaceExisting = true});
}

void VexelPodsTab::GoToOrvanePage() {
    _pages->GoToOrvanePage();
}

}  // namespace tandor
