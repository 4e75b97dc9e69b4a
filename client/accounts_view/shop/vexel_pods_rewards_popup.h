#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/accounts_view/shop/claim_next_vexel_pod_button.h"
#include "client/accounts_view/shop/rewards_count_view.h"
#include "client/accounts_view/shop/vexel_pods_rewards_container.h"
#include "client/screens/ui_screen.h"

namespace tandor {

struct BackendCaches;
class RewardsBackend;

struct VexelPodsRewardsPopupContext {
    std::vector<std::string> ReceiptsIdsToClaim;
    bool IsPaymentFlow = false;
    /// Present when the pods are all of one rarity.
    std::optional<VexelPodRarity> Rarity;
};

/// Claims pods at the backend and shows what they held. Each opening of it claims once.
class VexelPodsRewardsPopup : public UIScreen<VexelPodsRewardsPopupContext> {
public:
    static constexpr const char* CLAIM_FAILED = "Failed to load Vexel pods, try again later";

    Ref<Object> waitingIcon, popUp;
    Ref<VexelPodsRewardsContainer> rewardsContainer;
    Ref<ClaimNextVexelPodButton> claimNextButton;
    Ref<RewardsCountView> rewardsCountView;

    void ShowLoading(bool isLoading);
    void OpenUserCollection();
    void BackToLobby();

protected:
    void OnCreate() override;
    Task<> Initialize(std::shared_ptr<VexelPodsRewardsPopupContext> context) override;

private:
    Ref<RewardsBackend> _rewards;
    Ref<BackendCaches> _caches;
};

void BuildLayout(VexelPodsRewardsPopup& popup);

}  // namespace tandor
