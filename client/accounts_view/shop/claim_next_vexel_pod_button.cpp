/*
 * Offers the next ready pod of one rarity: Initialize puts the number of ready pods in the title
 * or hides the button, and OpenNext picks a pod and opens the popup for it. OnCreate has to run
 * first, as both use the references it sets.
 */
#include "client/accounts_view/shop/claim_next_vexel_pod_button.h"

#include "client/accounts/store/shop_service.h"
#include "client/accounts_view/shop/shop_screen_utils.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "platform/base/text.h"

namespace tandor {

void ClaimNextVexelPodButton::OnCreate() {
    _caches = ServiceLocator::Get<BackendCaches>();
    _shopService = ServiceLocator::Get<ShopService>();
}

void ClaimNextVexelPodButton::Initialize(std::optional<VexelPodRarity> rarity, bool isPaymentFlow) {
    _rarity = rarity;
    if (!rarity || isPaymentFlow) return GetObject().SetActive(false);
    const int count = ShopScreenUtils::GetCountVexelPodsReadyToOpen(*_caches, *rarity);
    if (count <= 0) return GetObject().SetActive(false);
    title->SetLiteralText(Format("CLAIM NEXT [{0}]", count));
}

void ClaimNextVexelPodButton::OpenNext() {
    if (!_rarity) return;
    // Chosen on the tap, from the receipts cached by then, with plus pods going first.
    const SuitableVexelPod pod = ShopScreenUtils::GetBestSuitableVexelPodToOpen(*_caches, *_shopService, *_rarity);
    ShopScreenUtils::ShowOpeningVexelPods(*_rarity, pod.receiptId, pod.isPlus, false);
}

}  // namespace tandor
