#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/remote_config/remote_config_records.h"

namespace tandor {

/// The catalogue, as the store purchasing sees it.
class IShopProductsProvider {
public:
    virtual ~IShopProductsProvider() = default;

    virtual bool AreProductsReceived() const = 0;
    /// The products offered on this device.
    virtual std::vector<ShopItemData> GetAvailableProducts() const = 0;
    virtual std::optional<ShopItemData> GetProduct(const std::string& sku) const = 0;
    /// Also among the products that are not offered.
    virtual std::optional<ShopItemData> FindAnyProduct(const std::string& sku) const = 0;
};

}  // namespace tandor
