#pragma once

#include <optional>
#include <vector>

#include "client/app/remote_config/remote_config_records.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// One product's row of the odds.
class BundleOddsItemView : public Component {
public:
    Ref<ui::Label> itemName, glimValue, price;

    /// Hidden without a product.
    void Initialize(const std::optional<ShopItemData>& shopItem);
};

/// What each product holds, in the order of the shop.
class BundleOddsScreen : public UIScreen<> {
public:
    std::vector<Ref<BundleOddsItemView>> items;

protected:
    Task<> Initialize() override;
};

void BuildLayout(BundleOddsScreen& screen);

}  // namespace tandor
