#pragma once

#include <memory>
#include <vector>

#include "client/accounts/store/purchase.h"
#include "client/accounts_view/shop/rarity_based_view.h"
#include "client/app/remote_config/remote_config_records.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

class AnalyticsManager;
class PaymentService;

/// A product of the shop, which runs its purchase from the tap to the opened pod.
class ShopItemView : public Component {
public:
    /// Where a rare tile's pod sits.
    static constexpr Vec2 RARE_POD_POSITION = {0, -90};

    Ref<ui::Label> itemName, glimValue, price;
    Ref<Object> podImagesContainer, slotImagesContainer;
    std::vector<Ref<RarityBasedView>> rarityBasedImages;

    void Initialize(ShopItemData shopItem);
    void Buy();
    Task<> OnPaymentCompleted(std::shared_ptr<Purchase> purchase);

protected:
    void OnCreate() override;

private:
    Task<> BuyAsync();

    Ref<PaymentService> _paymentService;
    Ref<AnalyticsManager> _analyticsManager;
    ShopItemData _item;
    VexelPodRarity _rarity = VexelPodRarity::Common;
};

}  // namespace tandor
