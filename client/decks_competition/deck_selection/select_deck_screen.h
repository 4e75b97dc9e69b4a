#pragma once

#include <memory>

#include "client/decks_competition/decks/deck_view.h"
#include "client/screens/ui_screen.h"

namespace tandor {

/// Whether picking a deck leads on to the arena lobby.
struct SelectDeckContext {
    bool IsArenaFlow = false;
};

/// Where the player picks the deck to race with.
class SelectDeckScreen : public UIScreen<SelectDeckContext> {
public:
    Task<> OnDeckSelected(SharedDeck deck);

protected:
    Task<> Initialize(std::shared_ptr<SelectDeckContext> context) override;

private:
    bool _isArenaFlow = false;
};

void BuildLayout(SelectDeckScreen& screen);

}  // namespace tandor
