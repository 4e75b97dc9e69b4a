/*
 * Claims the given receipts, shows what they held and offers the next pod. Initialize keeps a
 * fixed order: claim, fill the views, refresh the receipts, set up the button for the next pod,
 * and only then swap the spinner for the content.
 */
#include "client/accounts_view/shop/vexel_pods_rewards_popup.h"

#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/browser_pages.h"
#include "client/backend/rewards_backend.h"
#include "client/screens/going_home.h"
#include "platform/base/log.h"

namespace tandor {

void VexelPodsRewardsPopup::OnCreate() {
    UIScreen::OnCreate();
    _rewards = ServiceLocator::Get<RewardsBackend>();
    _caches = ServiceLocator::Get<BackendCaches>();
}

Task<> VexelPodsRewardsPopup::Initialize(std::shared_ptr<VexelPodsRewardsPopupContext> context) {
    Log::Info("VexelPodsAllRewardsPopup - Show");
    // A copy that lasts through the waits below. Without a context, the claim is made with an
    // empty list.
    const VexelPodsRewardsPopupContext given = context ? *context : VexelPodsRewardsPopupContext{};
    ShowLoading(true);

    const auto claimed = co_await _rewards->ClaimRewards(given.ReceiptsIdsToClaim);
    if (!claimed) {
        // The alert is optional, but a failed claim closes the screen either way.
        if (const auto alerts = ServiceLocator::TryGet<AlertService>()) alerts->Show(CLAIM_FAILED);
        CloseScreen();
        co_return;
    }
    rewardsCountView->Initialize(*claimed);
    // The list from before the claim still holds the claimed pods and their rarities.
    rewardsContainer->ShowRewards(*claimed, _caches->RewardReceipts, given.Rarity);
    // Comes after ShowRewards, which needs the old list, and before the next button is set up, so
    // that the button doesn't start from the list that still holds the claimed pods.
    co_await _rewards->UpdateReceipts();
    claimNextButton->Initialize(given.Rarity, given.IsPaymentFlow);
    ShowLoading(false);
}

void VexelPodsRewardsPopup::ShowLoading(bool isLoading) {
    waitingIcon->SetActive(isLoading);
    popUp->SetActive(!isLoading);
}

void VexelPodsRewardsPopup::OpenUserCollection() {
    Log::Info("VexelPodsRewardsPopup - View You Collection ");
    ServiceLocator::Get<BrowserPages>()->GoToOrvanePage();
}

void VexelPodsRewardsPopup::BackToLobby() {
    Log::Info("VexelPodsRewardsPopup - Back To Lobby");
    BackToHome();
}

}  // namespace tandor
