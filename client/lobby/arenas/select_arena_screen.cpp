/*
 * Shows a card for each listed arena that fits the game mode held by GameManager, and opens the
 * deck choice when a card is picked. The mode must therefore be set before this screen opens.
 */
#include "client/lobby/arenas/select_arena_screen.h"

#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/records/arena_availability.h"
#include "client/lobby/deck_selection/select_deck_screen.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/race/game_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/text.h"

namespace tandor {

Task<> SelectArenaScreen::Initialize() {
    ShowArenaItems();
    return {};
}

// Can be called again: it destroys the old cards and empties the list before it builds new ones,
// so no arena appears twice.
void SelectArenaScreen::ShowArenaItems() {
    const auto backend = ServiceLocator::Get<BackendCaches>();
    const bool isMultiplayer = ServiceLocator::Get<GameManager>()->IsMultiplayer();

    for (const Ref<ArenaButton>& card : _arenas) {
        if (card) card->GetObject().Destroy();
    }
    _arenas.clear();
    for (const ArenaAvailability& availability : backend->ArenasAvailabilities) {
        const auto arena = backend->TryGetArenaCatalog(availability.itemId);
        // An arena is left out if the catalogue does not know it or if it belongs to the other
        // mode.
        if (!arena || arena->IsPVP() != isMultiplayer) continue;

        const auto card = arenasRoot->AddChild(arena->itemId, arenaItemTemplate)->Get<ArenaButton>();
        card->OnArenaItemSelected.Subscribe(*this, &SelectArenaScreen::ArenaItemSelected);
        // Any access value other than the available one, in upper or lower case, makes the second
        // argument true, but the card is still shown.
        card->SetArenaItemUI(*arena, !EqualsIgnoreCase(availability.access, ArenaAvailability::ACCESS_AVAILABLE), true);
        _arenas.push_back(card);
    }
}

/// The cards stay live, because the player may come back from the decks and pick again.
void SelectArenaScreen::ContinueButtonTriggered() {
    TandorScreenManager::Open<SelectDeckScreen>(SelectDeckContext{.IsArenaFlow = true}, {.replaceExisting = true});
}

// The id is not needed, since the card has already made the selection.
void SelectArenaScreen::ArenaItemSelected(const std::string&) {
    ContinueButtonTriggered();
}

void SelectArenaScreen::OnGoToHome() {
    BackToHome();
}

void SelectArenaScreen::ShowHowToPlay() {
    TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Arena});
}

}  // namespace tandor
