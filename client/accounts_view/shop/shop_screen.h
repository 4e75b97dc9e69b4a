#pragma once

#include "client/accounts/store/shop_tabs.h"
#include "client/accounts_view/shop/shop_tab.h"
#include "client/accounts_view/shop/vexel_pods_tab.h"
#include "client/screens/ui_screen.h"

namespace tandor {

struct BackendCaches;

struct ShopScreenContext {
    ShopTabs Tab = ShopTabs::Shop;
};

/// A tab's button, lit while its tab shows.
class ShopToggle : public Component {
public:
    Ref<Object> highlight;

    void MarkAsSelected(bool isActive) { highlight->SetActive(isActive); }
};

/// The shop, with its products on one tab and the player's unopened pods on the other.
class ShopScreen : public UIScreen<ShopScreenContext> {
public:
    Ref<ui::Label> unopenedPodsCount;
    Ref<ShopTab> shopTab;
    Ref<VexelPodsTab> vexelPodsTab;
    Ref<ShopToggle> shopTabToggle, vexelPodsTabToggle;

    /// By the tab's number, as its toggle gives it.
    void OpenTab(int tabIndex) { OpenTab(static_cast<ShopTabs>(tabIndex)); }
    void OpenTab(ShopTabs tab);
    void UpdateToggles(ShopTabs tab);
    void UpdateVexelPodsCount();

protected:
    void OnCreate() override;
    Task<> Initialize(std::shared_ptr<ShopScreenContext> context) override;

private:
    Ref<AnalyticsManager> _analyticsManager;
    Ref<BackendCaches> _caches;
};

void BuildLayout(ShopScreen& screen);

}  // namespace tandor
