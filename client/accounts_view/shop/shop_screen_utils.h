#pragma once

#include <optional>
#include <string>

#include "client/accounts/store/shop_tabs.h"
#include "client/app/databases/vexel_pod_database_settings.h"
#include "platform/base/ref.h"

namespace tandor {

struct BackendCaches;
class ShopService;

/// The pod to open next, and whether it is of a kind that the shop sells.
struct SuitableVexelPod {
    std::optional<std::string> receiptId;
    bool isPlus = false;
};

/// The lobby's way into the shop, and the ready pods of each rarity.
class ShopScreenUtils {
public:
    /// Tells the player when there is no shop to open.
    static void Open(ShopTabs tab);

    static int GetCountVexelPodsReadyToOpen(const BackendCaches& caches, VexelPodRarity rarity);
    /// Bought pods go before earned ones.
    static SuitableVexelPod GetBestSuitableVexelPodToOpen(const BackendCaches& caches, const ShopService& shopService,
                                                          VexelPodRarity rarity);
    static void ShowOpeningVexelPods(VexelPodRarity rarity, std::optional<std::string> receiptId, bool isBought,
                                     bool isPaymentFlow);
};

}  // namespace tandor
