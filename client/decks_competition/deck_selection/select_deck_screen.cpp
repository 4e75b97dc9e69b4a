/*
 * Stores the picked deck, then leads on to the arena lobby or simply closes.
 */
#include "client/decks_competition/deck_selection/select_deck_screen.h"

#include "client/decks_competition/decks/decks_service.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

Task<> SelectDeckScreen::Initialize(std::shared_ptr<SelectDeckContext> context) {
    // A null context counts as the ordinary flow.
    _isArenaFlow = context && context->IsArenaFlow;
    return {};
}

Task<> SelectDeckScreen::OnDeckSelected(SharedDeck deck) {
    DecksService::UpdateSelectedDeck(std::move(deck));
    if (_isArenaFlow) {
        // The lobby is awaited first, so the arena choice and this screen close only once that has
        // finished.
        co_await TandorScreenManager::OpenAsync<ArenaLobbyScreen>({.replaceExisting = true});
        TandorScreenManager::Close<SelectArenaScreen>();
    }
    CloseScreen();
}

}  // namespace tandor
