/*
 * Closes the popup first, then opens the shop on its products tab.
 */
#include "client/accounts_view/shop/first_time_offer_popup.h"

#include "client/accounts_view/shop/shop_screen_utils.h"

namespace tandor {

void FirstTimeOfferPopup::OpenShop() {
    CloseScreen();
    ShopScreenUtils::Open(ShopTabs::Shop);
}

}  // namespace tandor
