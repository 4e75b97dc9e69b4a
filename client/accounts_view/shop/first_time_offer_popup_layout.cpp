/*
 * Builds the popup as a dialog with a pod's picture, two lines of text and one button. Closing the
 * dialog only dismisses it, while the button goes through OpenShop.
 */
#include "client/accounts_view/shop/first_time_offer_popup.h"
#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/kit/kit.h"

namespace tandor {

void BuildLayout(FirstTimeOfferPopup& popup) {
    const auto body = kit::Dialog(popup, "", 920).OnClose(popup, &FirstTimeOfferPopup::CloseScreen);
    body.Gap(theme::Gap);
    // The epic picture is fixed and does not depend on what the shop offers.
    kit::Picture(body, VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(VexelPodRarity::Epic)).Size(260);
    kit::Text(body, "YOUR FIRST RACE IS DONE", theme::Title.Sized(52).Centered());
    kit::Text(body, "Vexel pods hold GLIM$ and stickers. Pick one up in the shop.",
              theme::Body.In(theme::Muted).Centered());
    const auto buttons = kit::ButtonRow(body).Margin({0, theme::LargeGap, 0, 0});
    kit::Button(buttons, theme::Reward, "OPEN THE SHOP").OnClick(popup, &FirstTimeOfferPopup::OpenShop);
}

}  // namespace tandor
