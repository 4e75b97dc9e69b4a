#pragma once

#include "client/accounts/store/shop_products_provider.h"
#include "platform/base/ref.h"
#include "platform/base/task.h"

namespace tandor {

class PaymentService;

/// The catalogue that this client offers, from the remote configuration.
class ShopService : public Tracked, public IShopProductsProvider {
public:
    /// Both stores' products are listed under the same payment method.
    static constexpr const char* IOS_PAYMENT_METHOD_NAME = "apple";
    static constexpr const char* ANDROID_PAYMENT_METHOD_NAME = "apple";

    explicit ShopService(Ref<PaymentService> paymentService) : _paymentService(paymentService) {}

    Task<> Initialize(ShopConfig shopConfig);
    /// The shop can open: its entry is enabled, the store is ready and the catalogue has come.
    bool IsInitialized() const;

    bool AreProductsReceived() const override { return _areProductsReceived; }
    std::vector<ShopItemData> GetAvailableProducts() const override;
    std::optional<ShopItemData> GetProduct(const std::string& sku) const override;
    std::optional<ShopItemData> FindAnyProduct(const std::string& sku) const override;

    /// By `Order`; equal orders keep their order.
    static std::vector<ShopItemData> SortedByOrder(std::vector<ShopItemData> products);
    static bool HasSuitablePaymentMethod(const std::vector<std::string>& paymentMethods);
    /// Whether the shop sells that kind of pod, or ever did.
    bool IsPlusVexelPod(const std::string& supplyPodId) const;

private:
    Ref<PaymentService> _paymentService;
    ShopConfig _shopConfig;
    bool _areProductsReceived = false;
};

}  // namespace tandor
