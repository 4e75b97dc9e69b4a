/*
 * Builds the popup's view in code on the popup's own object: a canvas, a backdrop, and a dialog
 * body that takes the picture, the two texts and the button whose press runs TryAgain.
 */
#include "client/kit/kit.h"
#include "client/startup/no_internet_popup.h"

namespace tandor {

void BuildLayout(NoInternetPopup& popup) {
    popup.GetObject().Add<ui::Canvas>();
    kit::Backdrop(popup);

    const auto body = kit::Dialog(popup, "").Gap(theme::Gap);
    kit::Picture(body, ui::Sprite::Load("art/ui/status/offline.svg")).Size(168);
    kit::Text(body, "NO CONNECTION", theme::Title.Sized(52).Centered());
    kit::Text(body, "Tandor needs the internet to race.\nCheck your connection and try again.", theme::Body.Centered());
    kit::PrimaryButton(body, "TRY AGAIN").Margin({0, theme::LargeGap, 0, 0}).OnClick(popup, &NoInternetPopup::TryAgain);
}

}  // namespace tandor
