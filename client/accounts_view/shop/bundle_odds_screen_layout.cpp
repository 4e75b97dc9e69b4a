/*
 * Builds the odds dialog: a note on what pods hold, and six rows whose labels are handed to their
 * item views to be filled in later.
 */
#include "client/accounts_view/shop/bundle_odds_screen.h"
#include "client/kit/kit.h"

namespace tandor {

void BuildLayout(BundleOddsScreen& screen) {
    // Also the ceiling on listed products, since Initialize fills these rows and adds none.
    constexpr int ROWS = 6;
    const auto body = kit::Dialog(screen, "WHAT A POD HOLDS", 1100).OnClose(screen, &BundleOddsScreen::CloseScreen);
    kit::Text(body, "Every pod holds its GLIM$ and stickers of its own rarity, each sticker as likely as the others.",
              theme::Body.In(theme::Muted).Wrapped());
    const auto rows = kit::Column(body, theme::SmallGap);
    for (int index = 0; index < ROWS; ++index) {
        const auto row = kit::Panel(rows, theme::Sunken).AsRow(theme::Gap).AlignItems(ui::Align::Center);
        const auto item = row.With<BundleOddsItemView>();
        item->itemName = kit::Text(row, theme::Strong).Flex();
        item->glimValue = kit::Text(row, theme::Strong.In(theme::Amber));
        item->price = kit::Text(row, theme::Strong.Right()).Width(160);
        // Pushed from top to bottom, so items[0] takes the first sorted product.
        screen.items.push_back(item);
    }
}

}  // namespace tandor
