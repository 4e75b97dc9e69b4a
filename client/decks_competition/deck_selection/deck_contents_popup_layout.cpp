/*
 * Gives the deck popup a titled page whose back action closes it.
 */
#include "client/decks_competition/deck_selection/deck_contents_popup.h"
#include "client/kit/kit.h"

namespace tandor {

void BuildLayout(DeckContentsPopup& popup) {
    kit::Page(popup, "DECK").OnBack(popup, &DeckContentsPopup::CloseScreen);
}

}  // namespace tandor
