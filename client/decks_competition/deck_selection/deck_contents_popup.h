#pragma once

#include <memory>

#include "client/decks_competition/decks/deck_view.h"
#include "client/screens/ui_screen.h"

namespace tandor {

/// The deck that a `DeckContentsPopup` shows.
struct DeckContentsPopupContext {
    SharedDeck Deck;
};

/// Shows the cards of a deck.
class DeckContentsPopup : public UIScreen<DeckContentsPopupContext> {
protected:
    Task<> Initialize(std::shared_ptr<DeckContentsPopupContext>) override { return {}; }
};

void BuildLayout(DeckContentsPopup& popup);

}  // namespace tandor
