/*
 * Fills a fixed set of rows with the available products in sorted order, and hides the rows left
 * over.
 */
#include "client/accounts_view/shop/bundle_odds_screen.h"

#include <algorithm>

#include "client/accounts/store/payment_service.h"
#include "client/accounts/store/shop_service.h"
#include "client/app/service_locator.h"

namespace tandor {

void BundleOddsItemView::Initialize(const std::optional<ShopItemData>& shopItem) {
    GetObject().SetActive(shopItem.has_value());
    if (!shopItem) return;
    itemName->SetLiteralText(shopItem->Name);
    glimValue->SetLiteralText(shopItem->GlimsValue + " GLIM$");
    const auto metadata = ServiceLocator::Get<PaymentService>()->GetProductMetadata(shopItem->Sku);
    // A product without metadata shows an empty price.
    price->SetLiteralText(metadata ? metadata->localizedPriceString : std::string());
}

Task<> BundleOddsScreen::Initialize() {
    const std::vector<ShopItemData> products =
        ShopService::SortedByOrder(ServiceLocator::Get<ShopService>()->GetAvailableProducts());
    // Runs over the rows, not the products: with six rows, four products leave the last two
    // hidden, and a seventh product would get no row.
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->Initialize(index < products.size() ? std::optional(products[index]) : std::nullopt);
    }
    co_return;
}

}  // namespace tandor
