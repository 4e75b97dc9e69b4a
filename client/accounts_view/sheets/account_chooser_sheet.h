#pragma once

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/layout/box.h"
#include "platform/kits/sign_in/local_social_sign_in.h"

namespace tandor {

/// The accounts to choose from, and the player's answer.
struct AccountChooserSheetContext {
    std::vector<SocialAccount> accounts;
    std::optional<AccountChoice> choice;
};

/// The local sign-in kit's list of accounts.
class AccountChooserSheet : public UIScreen<AccountChooserSheetContext> {
public:
    Ref<ui::Widget> accountList;

    /// None when the sheet is cancelled, or closed in any other way.
    static Task<std::optional<AccountChoice>> Ask(std::vector<SocialAccount> accounts);

    /// Only the first answer counts.
    void Answer(std::optional<AccountChoice> choice);

protected:
    Task<> Initialize(std::shared_ptr<AccountChooserSheetContext> context) override;

private:
    std::shared_ptr<AccountChooserSheetContext> _question;
};

void BuildLayout(AccountChooserSheet& sheet);
void BuildAccountRows(AccountChooserSheet& sheet, const std::vector<SocialAccount>& accounts);

}  // namespace tandor
