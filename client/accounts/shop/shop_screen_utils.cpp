/*
 * Answers a request to open the shop, whichever tab it names, by recording a failed opening and
 * showing the player an error popup.
 */
#include "client/accounts/shop/shop_screen_utils.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/alerts/icon_states.h"

namespace tandor {

void ShopScreenUtils::Open(ShopTabs /*tab*/) {
    ServiceLocator::Get<AnalyticsManager>()->OnShopFailedToOpened();
    ErrorPopup::Show("Oops, the marketplace is disabled", "Please try again later", "Ok!", {}, IconStates::Error);
}

}  // namespace tandor
