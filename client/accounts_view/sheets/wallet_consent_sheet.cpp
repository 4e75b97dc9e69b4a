/*
 * Asks the player to approve a wallet request and returns the decision as a bool. WordingOf turns
 * the request's kind into texts, Initialize puts them on the sheet, and Answer records the
 * decision in the context that Ask holds; without a decision it stays false.
 */
#include "client/accounts_view/sheets/wallet_consent_sheet.h"

#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

struct Wording {
    std::string title;
    std::string caption;
    std::string subject;
};

Wording WordingOf(const WalletRequest& request) {
    if (request.kind == WalletRequest::Kind::Connect)
        return {"CONNECT WALLET", "WANTS TO", "See your wallet's address"};
    if (request.kind == WalletRequest::Kind::SignMessage) return {"SIGN MESSAGE", "MESSAGE", request.message};
    // Reached by any kind other than the two above. With an amount of 5 the subject reads
    // "Transfer 5 GLIM$ from your wallet"; without an amount the player is told that the
    // transaction cannot be read.
    return {"SIGN TRANSACTION", "WANTS TO",
            request.amount ? Format("Transfer {0} GLIM$ from your wallet", *request.amount)
                           : "Run a transaction that this wallet cannot read"};
}

}  // namespace

Task<bool> WalletConsentSheet::Ask(WalletRequest request) {
    const auto question = std::make_shared<WalletConsentSheetContext>(WalletConsentSheetContext{request});
    co_await TandorScreenManager::WaitUntilStartsHiding(
        co_await TandorScreenManager::OpenAsync<WalletConsentSheet>(question, {.replaceExisting = true}));
    co_return question->approved;
}

Task<> WalletConsentSheet::Initialize(std::shared_ptr<WalletConsentSheetContext> context) {
    _question = std::move(context);
    const Wording wording = WordingOf(_question->request);
    title->SetText(wording.title);
    appText->SetLiteralText(_question->request.appUrl);
    addressText->SetText(_question->request.address);
    subjectCaption->SetText(wording.caption);
    subjectText->SetLiteralText(wording.subject);
    return {};
}

void WalletConsentSheet::Answer(bool approved) {
    if (!_question) return;
    // Clears _question so that a later tap returns early; the decision is written before the
    // screen closes, since Ask reads it when hiding starts.
    std::exchange(_question, nullptr)->approved = approved;
    CloseScreen();
}

}  // namespace tandor
