/*
 * Builds the sheet that asks the player to approve or reject what an app wants from the wallet.
 * AddDetail makes three rows in one panel, and their value labels are stored on the sheet without
 * text. The two buttons lead to the sheet's Reject and Approve.
 */
#include "client/accounts_view/sheets/local_sheet.h"
#include "client/accounts_view/sheets/wallet_consent_sheet.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

struct Detail {
    Ref<ui::Label> caption;
    Ref<ui::Label> text;
};

Detail AddDetail(ui::Parent list, const std::string& icon, std::string caption, const theme::TextLook& look) {
    const auto row = kit::Row(list, 24).AlignItems(ui::Align::Center);
    kit::Icon(row, icon, 48, theme::Violet);
    const auto lines = kit::Column(row, 4).Flex();
    // Braces evaluate left to right, so the caption is added to the column before the value text.
    return {kit::Text(lines, std::move(caption), theme::Caption.Sized(20)), kit::Text(lines, look)};
}

}  // namespace

void BuildLayout(WalletConsentSheet& sheet) {
    const auto body = LocalSheet(sheet, "WALLET", "A wallet on this computer. It holds no real money.");
    sheet.title = body.title;

    const auto details = kit::Panel(body, theme::Sunken).Gap(20);
    sheet.addressText = AddDetail(details, "wallet", "YOUR WALLET", theme::Body.Sized(24).OneLine()).text;
    kit::Divider(details);
    sheet.appText = AddDetail(details, "web", "APP", theme::Body.OneLine()).text;
    kit::Divider(details);
    // The only row whose caption label is kept as well, since its caption starts empty.
    const Detail subject = AddDetail(details, "key-variant", "", theme::Strong.In(theme::Amber).Wrapped());
    sheet.subjectCaption = subject.caption;
    sheet.subjectText = subject.text;

    const auto buttons = kit::ButtonRow(body);
    kit::SecondaryButton(buttons, "REJECT").OnClick(sheet, &WalletConsentSheet::Reject);
    kit::PrimaryButton(buttons, "APPROVE").OnClick(sheet, &WalletConsentSheet::Approve);
}

}  // namespace tandor
