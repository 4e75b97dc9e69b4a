/*
 * Shows a purchase question and returns the player's answer to whoever awaits Ask. The context is
 * shared: Ask holds on to it so that it can read the answer after the sheet starts to hide, and an
 * answer never given leaves the default Cancel.
 */
#include "client/accounts_view/sheets/store_consent_sheet.h"

#include "client/screens/tandor_screen_manager.h"

namespace tandor {

Task<StoreAnswer> StoreConsentSheet::Ask(StoreQuestion question) {
    const auto asked = std::make_shared<StoreConsentSheetContext>(StoreConsentSheetContext{std::move(question)});
    co_await TandorScreenManager::WaitUntilStartsHiding(
        co_await TandorScreenManager::OpenAsync<StoreConsentSheet>(asked, {.replaceExisting = true}));
    co_return asked->answer;
}

Task<> StoreConsentSheet::Initialize(std::shared_ptr<StoreConsentSheetContext> context) {
    _question = std::move(context);
    const StoreQuestion& question = _question->question;
    // Any style but AppleAppStore is shown as Google Play.
    storeText->SetText(question.style == StoreStyle::AppleAppStore ? "APP STORE" : "GOOGLE PLAY");
    // A product without a localized title is shown by its SKU.
    productText->SetLiteralText(question.metadata.localizedTitle.empty() ? question.sku
                                                                         : question.metadata.localizedTitle);
    priceText->SetLiteralText(question.metadata.localizedPriceString);
    return {};
}

void StoreConsentSheet::Answer(StoreAnswer answer) {
    if (!_question) return;
    // The answer is stored before closing, since Ask reads it as soon as hiding starts.
    std::exchange(_question, nullptr)->answer = answer;
    CloseScreen();
}

}  // namespace tandor
