/*
 * Lays out the account list with its two buttons, and builds the rows separately because the
 * accounts arrive with the question. BuildLayout creates the list that BuildAccountRows then sizes
 * and fills. Taps end in AccountChooserSheet::Answer: a row gives its userId, NEW ACCOUNT an empty
 * choice and CANCEL none.
 */
#include <algorithm>
#include <iterator>

#include "client/accounts_view/sheets/account_chooser_sheet.h"
#include "client/accounts_view/sheets/local_sheet.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

constexpr float ROW_HEIGHT = 120;
/// Half a row shows that the list goes on.
constexpr float MOST_ROWS_SHOWN = 4.5f;

void AddRow(AccountChooserSheet& sheet, const SocialAccount& account, Color accent) {
    const auto row = kit::Tile(sheet.accountList, theme::Sunken)
                         .Named(account.userId)
                         .AsRow(24)
                         .Pad({24, 0})
                         .Height(ROW_HEIGHT)
                         .AlignItems(ui::Align::Center);
    // The handler keeps its own choice rather than a reference to account, which belongs to the
    // question that Answer lets go of.
    row.OnClick(sheet, [&sheet, choice = AccountChoice{account.userId}] { sheet.Answer(choice); });
    kit::Icon(kit::Surface(row, theme::Round(theme::Deep(accent), {accent, 3})).Size(80), "account", 52, accent);

    const auto names = kit::Column(row, 0).Flex();
    kit::Text(names, theme::Strong.Sized(34))->SetLiteralText(account.displayName);
    kit::Text(names, theme::Small.OneLine())->SetLiteralText(account.email);
    kit::Icon(row, "chevron-right", 48, theme::Muted);
}

}  // namespace

void BuildLayout(AccountChooserSheet& sheet) {
    const auto body = LocalSheet(sheet, "CHOOSE AN ACCOUNT", "These accounts exist only on this computer.");
    sheet.accountList = kit::ScrollList(body);

    const auto buttons = kit::ButtonRow(body);
    kit::SecondaryButton(buttons, "CANCEL").OnClick(sheet, [&sheet] { sheet.Answer(std::nullopt); });
    kit::SecondaryButton(buttons, "NEW ACCOUNT").OnClick(sheet, [&sheet] { sheet.Answer(AccountChoice{}); });
}

void BuildAccountRows(AccountChooserSheet& sheet, const std::vector<SocialAccount>& accounts) {
    constexpr Color ACCENTS[] = {theme::Cyan, theme::Pink, theme::Amber, theme::Green, theme::Violet};
    // Three accounts give the height of 3 rows, eight stop at 4.5 and the rest scroll; an empty
    // list gives 0.
    const float rows = std::min(static_cast<float>(accounts.size()), MOST_ROWS_SHOWN);
    ui::Node(sheet.accountList).Height(rows * (ROW_HEIGHT + theme::Gap));

    // Old rows go first, so a second call replaces the list instead of adding to it.
    sheet.accountList->Inside().DestroyChildren();
    // The five accents repeat: the sixth account, i = 5, gets 5 % 5 = 0, cyan again.
    for (std::size_t i = 0; i < accounts.size(); ++i) AddRow(sheet, accounts[i], ACCENTS[i % std::size(ACCENTS)]);
}

}  // namespace tandor
