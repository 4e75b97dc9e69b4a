#pragma once

#include "client/accounts/shop/shop_tabs.h"

namespace tandor {

/// The lobby's way into the shop.
class ShopScreenUtils {
public:
    /// Tells the player when there is no shop to open.
    static void Open(ShopTabs tab);
};

}  // namespace tandor
