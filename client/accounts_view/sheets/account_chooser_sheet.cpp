/*
 * Opens a sheet and turns the player's tap into an awaited result. Ask shares its context with the
 * sheet: Initialize keeps it and fills the rows, Answer writes the choice into it, and Ask reads
 * it once the sheet starts to hide.
 */
#include "client/accounts_view/sheets/account_chooser_sheet.h"

#include "client/screens/tandor_screen_manager.h"

namespace tandor {

Task<std::optional<AccountChoice>> AccountChooserSheet::Ask(std::vector<SocialAccount> accounts) {
    const auto question = std::make_shared<AccountChooserSheetContext>(AccountChooserSheetContext{accounts});
    co_await TandorScreenManager::WaitUntilStartsHiding(
        co_await TandorScreenManager::OpenAsync<AccountChooserSheet>(question, {.replaceExisting = true}));
    co_return question->choice;
}

Task<> AccountChooserSheet::Initialize(std::shared_ptr<AccountChooserSheetContext> context) {
    _question = std::move(context);
    BuildAccountRows(*this, _question->accounts);
    return {};
}

void AccountChooserSheet::Answer(std::optional<AccountChoice> choice) {
    if (!_question) return;
    // Taking the pointer out makes a second tap do nothing; the choice is stored before closing,
    // because Ask reads it when hiding starts.
    std::exchange(_question, nullptr)->choice = std::move(choice);
    CloseScreen();
}

}  // namespace tandor
