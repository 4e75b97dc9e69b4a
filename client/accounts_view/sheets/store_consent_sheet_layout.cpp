/*
 * Lays out the payment dialog: product and price in a panel, then four buttons tied to the sheet's
 * answer methods.
 */
#include "client/accounts_view/sheets/local_sheet.h"
#include "client/accounts_view/sheets/store_consent_sheet.h"
#include "client/kit/kit.h"

namespace tandor {

void BuildLayout(StoreConsentSheet& sheet) {
    // Wide enough for the four answers at full size.
    const auto body = LocalSheet(sheet, "PAYMENT", "A store on this computer. No real money is taken.", 1160);
    // The dialog's title doubles as the store label, so Initialize replaces PAYMENT with the
    // store's name.
    sheet.storeText = body.title;

    const auto details = kit::Panel(body, theme::Sunken).AsRow(24).AlignItems(ui::Align::Center);
    kit::Icon(details, "cart", 64, theme::Pink);
    // Flex gives the title the width left by the icon and the price, and one line keeps a long
    // title from making the panel taller.
    sheet.productText = kit::Text(details, theme::Strong.Sized(34).OneLine()).Flex();
    sheet.priceText = kit::Text(details, theme::Heading.In(theme::Amber).OneLine());

    const auto buttons = kit::ButtonRow(body);
    kit::SecondaryButton(buttons, "CANCEL").OnClick(sheet, &StoreConsentSheet::Cancel);
    kit::SecondaryButton(buttons, "DECLINE").OnClick(sheet, &StoreConsentSheet::Decline);
    kit::SecondaryButton(buttons, "DEFER").OnClick(sheet, &StoreConsentSheet::Defer);
    kit::PrimaryButton(buttons, "BUY").OnClick(sheet, &StoreConsentSheet::Buy);
}

}  // namespace tandor
