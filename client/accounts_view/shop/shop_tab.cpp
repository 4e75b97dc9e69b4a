/*
 * Fills the shop's page with a pooled tile for each enabled product and opens the odds screen on
 * request. OnCreate has to fetch the services and build the pool before it calls ShowShopItems,
 * which draws on both.
 */
#include "client/accounts_view/shop/shop_tab.h"

#include <algorithm>

#include "client/accounts/store/shop_service.h"
#include "client/accounts_view/shop/bundle_odds_screen.h"
#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void ShopTab::OnCreate() {
    _analyticsManager = ServiceLocator::Get<AnalyticsManager>();
    _shopService = ServiceLocator::Get<ShopService>();
    _pool = std::make_unique<ComponentPool<ShopItemView>>(shopItemTemplate, shopItemsRoot, 4);
    ShowShopItems();
}

void ShopTab::ShowShopItems() {
    const std::vector<ShopItemData> products = ShopService::SortedByOrder(_shopService->GetAvailableProducts());
    for (const ShopItemData& item : products) {
        // A disabled product takes no tile. The others still use their own Order as sibling index,
        // so the indices can have gaps.
        if (!item.Enabled) continue;
        const Ref<ShopItemView> tile = _pool->Take();
        tile->GetObject().SetSiblingIndex(item.Order);
        tile->Initialize(item);
    }
}

void ShopTab::ShowBundleOdds() {
    _analyticsManager->OnBundleOddsOpened();
    TandorScreenManager::Open<BundleOddsScreen>({.replaceExisting = true});
}

}  // namespace tandor
