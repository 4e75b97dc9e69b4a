#include "client/lobby/tournament/payment_confirmation_popup.h"

#include "platform/base/text.h"

namespace tandor {

Task<> PaymentConfirmationPopup::Initialize(std::shared_ptr<PaymentConfirmationPopupContext> context) {
    feeAmountText->SetText(Format(SUBTITLE_TEXT, context->FeeAmount));
    _onApprove = context->OnApprove;
    _onCancel = context->OnCancel;
    return {};
}

void PaymentConfirmationPopup::Answer(Callback<> callback) {
    // One question gets one answer, however often the player taps.
    _onApprove = _onCancel = {};
    CloseScreen();
    callback();
}

}  // namespace tandor
