#pragma once

#include "client/accounts_view/shop/vexel_pods_to_claim.h"

namespace tandor {

struct BackendCaches;
class BrowserPages;
class ShopService;

/// The shop's page of the player's unopened pods.
class VexelPodsTab : public Component {
public:
    Ref<VexelPodsToClaim> vexelPodsToClaim;
    Ref<BasicButton> _claimAllButton;

    /// Each time the tab shows; it leaves one subscription of each kind.
    void Initialize();
    void ShowVexelPods();
    void ClaimAll();
    void GoToOrvanePage();
    void ShowOpeningVexelPod(VexelPodRarity rarity);

    void OnClaimCommonPressedEvent() { ShowOpeningVexelPod(VexelPodRarity::Common); }
    void OnClaimRarePressedEvent() { ShowOpeningVexelPod(VexelPodRarity::Rare); }
    void OnClaimLegendaryPressedEvent() { ShowOpeningVexelPod(VexelPodRarity::Legendary); }
    void OnClaimEpicPressedEvent() { ShowOpeningVexelPod(VexelPodRarity::Epic); }

protected:
    void OnCreate() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();

    Ref<BackendCaches> _caches;
    Ref<BrowserPages> _pages;
    Ref<ShopService> _shopService;
};

void BuildLayout(VexelPodsTab& tab);

}  // namespace tandor
