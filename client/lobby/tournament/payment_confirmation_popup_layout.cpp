/*
 * Builds the entry-fee dialog, whose two buttons lead to the popup's handlers; each handler closes
 * the popup and runs the callback for that answer.
 */
#include "client/kit/kit.h"
#include "client/lobby/tournament/payment_confirmation_popup.h"
#include "client/screens/appearing/appearing_looks.h"

namespace tandor {

void BuildLayout(PaymentConfirmationPopup& popup) {
    const auto body = kit::Dialog(popup, "", 920).Gap(theme::Gap);
    AddPopAppearing(popup, body.GetObject());
    kit::Picture(body, ui::Sprite::Load("art/ui/status/payment.svg")).Size(168);
    kit::Text(body, "ENTER THE TOURNAMENT?", theme::Title.Sized(52).Centered());
    // Left empty here, since the amount is known only when Initialize formats it from the context.
    popup.feeAmountText = kit::Text(body, theme::Heading.In(theme::Amber).Centered());
    kit::Text(body, "The fee is paid once, and covers every race of the run.", theme::Body.In(theme::Muted).Centered());

    const auto buttons = kit::ButtonRow(body).Margin({0, theme::LargeGap, 0, 0});
    kit::SecondaryButton(buttons, "CANCEL").OnClick(popup, &PaymentConfirmationPopup::OnCancelButton);
    kit::Button(buttons, theme::Reward, "PAY").OnClick(popup, &PaymentConfirmationPopup::OnOKButton);
}

}  // namespace tandor
