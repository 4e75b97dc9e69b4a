#pragma once

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/kits/wallet/local_wallet_connection.h"

namespace tandor {

/// What the wallet asks, and the player's answer.
struct WalletConsentSheetContext {
    WalletRequest request;
    bool approved = false;
};

/// The local wallet's question before it connects or signs.
class WalletConsentSheet : public UIScreen<WalletConsentSheetContext> {
public:
    Ref<ui::Label> title, appText, addressText, subjectCaption, subjectText;

    /// False when the sheet is rejected, or closed in any other way.
    static Task<bool> Ask(WalletRequest request);

    // Only the first answer counts.
    void Approve() { Answer(true); }
    void Reject() { Answer(false); }

protected:
    Task<> Initialize(std::shared_ptr<WalletConsentSheetContext> context) override;

private:
    void Answer(bool approved);

    std::shared_ptr<WalletConsentSheetContext> _question;
};

void BuildLayout(WalletConsentSheet& sheet);

}  // namespace tandor
