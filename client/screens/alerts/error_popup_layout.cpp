/*
 * Builds the error popup's widgets and hands those whose content varies from message to message
 * over to the popup's fields.
 */
#include "client/kit/kit.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/appearing/appearing_looks.h"

namespace tandor {

void BuildLayout(ErrorPopup& popup) {
    popup.infoIcon = ui::Sprite::Load("art/ui/status/info.svg");
    popup.warningIcon = ui::Sprite::Load("art/ui/status/warning.svg");
    popup.errorIcon = ui::Sprite::Load("art/ui/status/error.svg");

    const auto body = kit::Dialog(popup, "", 920).Gap(theme::Gap);
    // BaseScreen searches the popup's own object for this behaviour when it is created, and would
    // add an instant one if it found none.
    AddPopAppearing(popup, body.GetObject());
    popup.icon = kit::Picture(body).Size(168).Named("Icon");
    popup.title = kit::Text(body, theme::Title.Sized(52).Centered().Wrapped()).Named("Heading");
    popup.description = kit::Text(body, theme::Body.Centered()).Named("Description");

    const auto buttons = kit::ButtonRow(body).Margin({0, theme::LargeGap, 0, 0});
    const auto left = kit::SecondaryButton(buttons, "").Named("Left").OnClick(popup, &ErrorPopup::OnLeftButtonClicked);
    const auto right = kit::PrimaryButton(buttons, "").Named("Right").OnClick(popup, &ErrorPopup::OnRightButtonClicked);
    // The left button is the optional one, so its whole object is kept, while the right one needs
    // only its caption.
    popup.leftButton = left.GetObject();
    popup.leftButtonTitle = left->caption;
    popup.rightButtonTitle = right->caption;
}

}  // namespace tandor
