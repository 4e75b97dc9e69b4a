/*
 * Builds the sheet on which a player picks a local account, and the row for one account in its
 * list. BuildLayout has to run first, since it creates the list that BuildAccountRow fills. A
 * click on a row or button ends in the sheet's Answer.
 */
#include <iterator>

#include "client/accounts/sheets/account_chooser_sheet.h"
#include "client/accounts/sheets/local_sheet.h"
#include "client/kit/kit.h"

namespace tandor {

void BuildLayout(AccountChooserSheet& sheet) {
    const auto body = LocalSheet(sheet, "CHOOSE AN ACCOUNT", "These accounts exist only on this computer.");
    sheet.accountList = kit::ScrollList(body).Height(424)->Inside();

    const auto buttons = kit::ButtonRow(body);
    // Cancelling answers with no choice at all, while NEW ACCOUNT answers with a choice that has
    // no user id.
    kit::SecondaryButton(buttons, "CANCEL").OnClick(sheet, [&sheet] { sheet.Answer(std::nullopt); });
    kit::SecondaryButton(buttons, "NEW ACCOUNT").OnClick(sheet, [&sheet] { sheet.Answer(AccountChoice{}); });
}

void BuildAccountRow(AccountChooserSheet& sheet, const SocialAccount& account) {
    constexpr Color ACCENTS[] = {theme::Cyan, theme::Pink, theme::Amber, theme::Green, theme::Violet};
    // The count is taken before this row is added: the first row gets index 0, Cyan, and the sixth
    // 5 % 5 = 0, Cyan again.
    const Color accent = ACCENTS[sheet.accountList->ChildCount() % std::size(ACCENTS)];

    const auto row = kit::Tile(sheet.accountList, theme::Sunken)
                         .Named(account.userId)
                         .AsRow(24)
                         .Pad({24, 0})
                         .Height(120)
                         .AlignItems(ui::Align::Center);
    row.OnClick(sheet, [&sheet, choice = AccountChoice{account.userId}] { sheet.Answer(choice); });
    kit::Icon(kit::Surface(row, theme::Round(theme::Deep(accent), {accent, 3})).Size(80), "account", 52, accent);

    const auto names = kit::Column(row, 0).Flex();
    kit::Text(names, theme::Strong.Sized(34))->SetLiteralText(account.displayName);
    kit::Text(names, theme::Small.OneLine())->SetLiteralText(account.email);
    kit::Icon(row, "chevron-right", 48, theme::Muted);
}

}  // namespace tandor
