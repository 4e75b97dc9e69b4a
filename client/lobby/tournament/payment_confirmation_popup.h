#pragma once

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The fee to confirm, and what each answer does.
struct PaymentConfirmationPopupContext {
    /// Whole tokens.
    int FeeAmount = 0;
    Callback<> OnApprove;
    Callback<> OnCancel;
};

/// Asks the player to confirm an arena's entry fee before it is paid.
class PaymentConfirmationPopup : public UIScreen<PaymentConfirmationPopupContext> {
public:
    static constexpr const char* SUBTITLE_TEXT = "Entry Fee: {0} GLIM$";

    Ref<ui::Label> feeAmountText;

    void OnOKButton() { Answer(_onApprove); }
    void OnCancelButton() { Answer(_onCancel); }

protected:
    Task<> Initialize(std::shared_ptr<PaymentConfirmationPopupContext> context) override;

private:
    void Answer(Callback<> callback);

    Callback<> _onApprove, _onCancel;
};

void BuildLayout(PaymentConfirmationPopup& popup);

}  // namespace tandor
