/*
 * Keeps the catalogue from the remote configuration and answers queries on it. Initialize stores
 * the catalogue and marks it as received; until then IsInitialized stays false. An item is offered
 * when it is enabled and lists a payment method that this client knows. GetProduct builds on that
 * filter, while FindAnyProduct and IsPlusVexelPod also look at the rest of the catalogue.
 */
#include "client/accounts/store/shop_service.h"

#include <algorithm>

#include "client/accounts/store/payment_service.h"
#include "client/app/remote_config/remote_configs.h"

namespace tandor {

Task<> ShopService::Initialize(ShopConfig shopConfig) {
    _shopConfig = std::move(shopConfig);
    _areProductsReceived = true;
    co_return;
}

bool ShopService::IsInitialized() const {
    return RemoteConfigs::IsEnabled<ShopConfig>() && _paymentService && _paymentService->IsInitialized() &&
           _areProductsReceived;
}

std::vector<ShopItemData> ShopService::GetAvailableProducts() const {
    std::vector<ShopItemData> available;
    for (const ShopItemData& item : _shopConfig.ShopItems) {
        if (item.Enabled && HasSuitablePaymentMethod(item.PaymentMethods)) available.push_back(item);
    }
    return available;
}

std::optional<ShopItemData> ShopService::GetProduct(const std::string& sku) const {
    for (const ShopItemData& item : GetAvailableProducts()) {
        if (item.Sku == sku) return item;
    }
    return std::nullopt;
}

std::optional<ShopItemData> ShopService::FindAnyProduct(const std::string& sku) const {
    // The offered products come first: if a SKU is listed twice, once disabled and once offered,
    // the offered entry wins whatever their order.
    if (auto offered = GetProduct(sku)) return offered;
    const auto found = std::ranges::find(_shopConfig.ShopItems, sku, &ShopItemData::Sku);
    return found == _shopConfig.ShopItems.end() ? std::nullopt : std::optional(*found);
}

std::vector<ShopItemData> ShopService::SortedByOrder(std::vector<ShopItemData> products) {
    std::vector<std::size_t> order(products.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    // Sorts positions instead of items; the position breaks ties, as std::ranges::sort is not
    // stable. Orders {2, 1, 1} give positions {1, 2, 0}.
    std::ranges::sort(order, [&](std::size_t left, std::size_t right) {
        return std::pair(products[left].Order, left) < std::pair(products[right].Order, right);
    });
    std::vector<ShopItemData> sorted;
    // The moves wait until the sort is done, because the comparison reads products.
    for (const std::size_t index : order) sorted.push_back(std::move(products[index]));
    return sorted;
}

bool ShopService::HasSuitablePaymentMethod(const std::vector<std::string>& paymentMethods) {
    // An empty list gives false, so an item without payment methods is not offered.
    return std::ranges::any_of(paymentMethods, [](const std::string& method) {
        return method == IOS_PAYMENT_METHOD_NAME || method == ANDROID_PAYMENT_METHOD_NAME;
    });
}

bool ShopService::IsPlusVexelPod(const std::string& supplyPodId) const {
    return std::ranges::any_of(_shopConfig.ShopItems,
                               [&](const ShopItemData& item) { return item.SupplyPodId == supplyPodId; });
}

}  // namespace tandor
