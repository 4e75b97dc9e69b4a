/*
 * Lays out a scrolling grid with one tile for each of the player's decks, the selected one
 * glowing, and passes a click on to the screen.
 */
#include "client/decks_competition/deck_selection/select_deck_screen.h"
#include "client/decks_competition/decks/decks_service.h"
#include "client/kit/kit.h"

namespace tandor {

void BuildLayout(SelectDeckScreen& screen) {
    const auto page = kit::Page(screen, "CHOOSE A DECK").OnBack(screen, &SelectDeckScreen::CloseScreen);
    const auto decks = kit::ScrollGrid(page, {480, 400});
    for (const SharedDeck& deck : DecksService::GetPlayerDecks()) {
        const auto tile =
            kit::Tile(decks, deck == DecksService::SelectedDeck() ? theme::Glowing(theme::Cyan) : theme::Raised);
        // The lambda keeps its own copy of the shared deck, because the loop's reference does not
        // outlive the loop.
        tile.OnClick(screen, [&screen, deck] { screen.OnDeckSelected(deck); });
        kit::Picture(kit::Surface(tile, {.color = deck->BGColor(), .radius = theme::SmallRadius}).Flex(),
                     deck->IconSprite())
            .Fill(24);
        kit::Text(tile, theme::Heading.Centered())->SetLiteralText(deck->DisplayName);
    }
}

}  // namespace tandor
