#pragma once

#include <memory>
#include <vector>

#include "client/competition/deck_view.h"
#include "client/screens/widgets/base_pagination_screen.h"

namespace tandor {

class DeckViewButton;

/// Whether picking a deck leads on to the arena lobby.
struct SelectDeckContext {
    bool IsArenaFlow = false;
};

/// Where the player picks the deck to race with, and makes, edits and deletes their own.
class SelectDeckScreen : public BasePaginationScreen<SelectDeckContext> {
public:
    /// Builds one `DeckViewButton`.
    Template deckViewTemplate;
    Ref<Object> decksContainer, decksLoading, serverInteraction;
    std::vector<Ref<Object>> selectionScreensBreadcrumbs, arenaPaymentScreensBreadcrumbs;

    void OnShowNextPagination() override;
    void OnShowPreviousPagination() override;
    void OnReloadDecks();
    void OnShowHowToPlay();
    Task<> OpenSelectArena();

protected:
    Task<> Initialize(std::shared_ptr<SelectDeckContext> context) override;
    Task<> OnStartShow() override;
    Task<> OnStartHide() override;

private:
    void ConfigureDeckSelectionFlow(bool isArenaFlow);
    void DecksServiceOnDecksUpdated();
    void ShowWhetherLoading();
    void SetDecksElements(const DeckList& decks);
    DeckViewButton& AddTile(std::string name);
    void AddDeckTile(const SharedDeck& deck);
    void ShowPage();

    void OnTouched();
    void OnDeckSelected(SharedDeck deck);
    void OnPreviewDeckClicked(SharedDeck deck);
    /// A tile's edit, or the new deck's tile without a deck: the builder opens, and the screen goes on meanwhile.
    void OnUpdateDeckClicked(SharedDeck deck) { ShowScreenAndUpdateDeckAfter(std::move(deck)); }
    void OnDeleteDeckClicked(SharedDeck deck);
    void DeleteDeck(SharedDeck deck);
    void OnDeleteAnswered(bool success, const std::string& message);
    Task<> OpenArenaLobby();
    Task<> ShowScreenAndUpdateDeckAfter(SharedDeck deck);

    /// The tile for a new deck, the decks, and then the placeholders.
    std::vector<Ref<DeckViewButton>> _playableDecksList;
    SelectDeckContext _context;
};

void BuildLayout(SelectDeckScreen& screen);

}  // namespace tandor
