#pragma once

#include <memory>

#include "client/accounts_view/shop/shop_item_view.h"
#include "client/screens/component_pool.h"

namespace tandor {

class ShopService;

/// The shop's page of products, one tile for each, filled once.
class ShopTab : public Component {
public:
    Template shopItemTemplate;
    Ref<Object> shopItemsRoot;

    void ShowShopItems();
    void ShowBundleOdds();

protected:
    void OnCreate() override;

private:
    Ref<AnalyticsManager> _analyticsManager;
    Ref<ShopService> _shopService;
    std::unique_ptr<ComponentPool<ShopItemView>> _pool;
};

}  // namespace tandor
