/*
 * Lists the player's decks as pages of tiles and carries out what the tiles report: select,
 * preview, edit, delete or create. Every change of the decks goes through SetDecksElements, which
 * throws the tiles away and builds them again from DecksService, so no tile outlives the list it
 * was made from. The context decides where a selection leads: in the arena flow it goes on to the
 * arena lobby, otherwise the screen stays. The subscription to deck updates lasts from Initialize
 * to OnStartHide.
 */
#include "client/lobby/deck_selection/select_deck_screen.h"

#include "client/competition/decks_service.h"
#include "client/competition_view/deck_builder/deck_builder_screen.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/lobby/deck_selection/deck_contents_popup.h"
#include "client/lobby/deck_selection/deck_view_button.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/lobby/racers/select_drivon_screen.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/text/rich_text.h"

namespace tandor {

Task<> SelectDeckScreen::Initialize(std::shared_ptr<SelectDeckContext> context) {
    _context = context ? *context : SelectDeckContext{};
    paginationText->SetText("1 of -");
    // Initialize can run again while the screen shows, so the old subscription is dropped first;
    // otherwise one update could rebuild the tiles twice.
    DecksService::DecksUpdated().Unsubscribe(*this);
    DecksService::DecksUpdated().Subscribe(*this, &SelectDeckScreen::DecksServiceOnDecksUpdated);
    serverInteraction->SetActive(false);
    ShowWhetherLoading();

    // A screen that is opened again while it shows does not start showing again.
    if (State() == ScreenState::Shown) ConfigureDeckSelectionFlow(_context.IsArenaFlow);
    return {};
}

Task<> SelectDeckScreen::OnStartShow() {
    ConfigureDeckSelectionFlow(_context.IsArenaFlow);
    return {};
}

Task<> SelectDeckScreen::OnStartHide() {
    DecksService::DecksUpdated().Unsubscribe(*this);
    return {};
}

void SelectDeckScreen::ConfigureDeckSelectionFlow(bool isArenaFlow) {
    // Exactly one of the two sets of breadcrumbs is visible, chosen by the flow.
    for (const Ref<Object>& mark : selectionScreensBreadcrumbs) mark->SetActive(!isArenaFlow);
    for (const Ref<Object>& mark : arenaPaymentScreensBreadcrumbs) mark->SetActive(isArenaFlow);
    SetDecksElements(DecksService::GetPlayerDecks());
}

void SelectDeckScreen::DecksServiceOnDecksUpdated() {
    ShowWhetherLoading();
    SetDecksElements(DecksService::GetPlayerDecks());
}

void SelectDeckScreen::OnReloadDecks() {
    DecksService::LoadDecks(true);
    // Asked after the load has been started, so that the indicator reflects the new state.
    ShowWhetherLoading();
}

void SelectDeckScreen::ShowWhetherLoading() {
    decksLoading->SetActive(!DecksService::CustomDecksLoaded());
}

void SelectDeckScreen::SetDecksElements(const DeckList& decks) {
    decksContainer->DestroyChildren();
    // The list still refers to the tiles just destroyed, so it is emptied before new ones are
    // added.
    _playableDecksList.clear();

    const int slotsLeft = DecksService::CustomDecksLeft();
    // However many slots are free, they share a single tile: 7 decks with 2 slots left make 8
    // elements.
    InitialSetup(static_cast<int>(decks.size()) + (slotsLeft != 0 ? 1 : 0));
    if (slotsLeft > 0) {
        DeckViewButton& tile = AddTile("New deck");
        tile.SetAddDeckState({*this, &SelectDeckScreen::OnUpdateDeckClicked});
        // SetAddDeckState leaves the tile not interactable, so it is enabled afterwards.
        tile.SetInteractable(true);
    }
    for (const SharedDeck& deck : decks) AddDeckTile(deck);
    ShowPage();

    while (std::ssize(_playableDecksList) < GetPosibleMaxAmountOfElements())
        AddTile("Empty slot").SetDeckAsPlaceholder();
}

DeckViewButton& SelectDeckScreen::AddTile(std::string name) {
    const Ref<Object> tile = decksContainer->AddChild(std::move(name), deckViewTemplate);
    // Tiles start hidden, and ShowPage switches on those of the current page.
    tile->SetActive(false);
    // The reference is to the tile itself, not to the list's entry, so it stays valid when the
    // list grows.
    return *_playableDecksList.emplace_back(tile->Get<DeckViewButton>());
}

void SelectDeckScreen::AddDeckTile(const SharedDeck& deck) {
    DeckViewButton::Actions actions{.onSelect = {*this, &SelectDeckScreen::OnDeckSelected},
                                    .onPreview = {*this, &SelectDeckScreen::OnPreviewDeckClicked},
                                    .onTouched = {*this, &SelectDeckScreen::OnTouched}};
    // Actions left empty hide their buttons, so a deck that is not mutable can be selected and
    // previewed but neither edited nor deleted.
    if (deck->Mutable()) {
        actions.onUpdate = {*this, &SelectDeckScreen::OnUpdateDeckClicked};
        actions.onDelete = {*this, &SelectDeckScreen::OnDeleteDeckClicked};
    }
    AddTile(deck->DisplayName).SetDeck(deck, std::move(actions), _context.IsArenaFlow);
}

void SelectDeckScreen::OnShowNextPagination() {
    Pagination::OnShowNextPagination();
    ShowPage();
}

void SelectDeckScreen::OnShowPreviousPagination() {
    Pagination::OnShowPreviousPagination();
    ShowPage();
}

void SelectDeckScreen::ShowPage() {
    // The range is half open: from 4 to 8 shows the tiles 4, 5, 6 and 7. Indices count every tile,
    // so the one for a new deck takes the first place when it exists.
    const auto [from, to] = GetIndexChunk();
    for (int i = 0; i < std::ssize(_playableDecksList); ++i) _playableDecksList[i]->SetActive(i >= from && i < to);
}

void SelectDeckScreen::OnTouched() {
    // Runs over all tiles, including the one that reported; a tile that is being entered shows its
    // actions again right after this.
    for (const auto& tile : _playableDecksList) tile->ButtonsHolderVisible(false);
}

void SelectDeckScreen::OnDeckSelected(SharedDeck deck) {
    DecksService::UpdateSelectedDeck(std::move(deck));
    // Clears the pressed tile as well. It marks itself once this handler returns, which leaves
    // exactly one tile selected.
    for (const auto& tile : _playableDecksList) tile->RemoveSelection();
    // The task is not awaited, so the handler returns to the tile without waiting for the lobby to
    // open.
    if (_context.IsArenaFlow) OpenArenaLobby();
}

void SelectDeckScreen::OnPreviewDeckClicked(SharedDeck deck) {
    TandorScreenManager::Open<DeckContentsPopup>(DeckContentsPopupContext{std::move(deck)});
}

void SelectDeckScreen::OnDeleteDeckClicked(SharedDeck deck) {
    if (deck->NoneMutable) return;

    // The popup shows its left button only if that has an action.
    ErrorPopup::Show("Are you sure?", EscapeRichText(deck->DisplayName), "No", {*this, [] {}}, "Delete",
                     {*this, [this, deck] { DeleteDeck(deck); }});
}

void SelectDeckScreen::DeleteDeck(SharedDeck deck) {
    // Stays on until OnDeleteAnswered, which switches it off for success and failure alike.
    serverInteraction->SetActive(true);
    DecksService::DeleteDeck(std::move(deck), {*this, &SelectDeckScreen::OnDeleteAnswered});
}

void SelectDeckScreen::OnDeleteAnswered(bool success, const std::string& message) {
    serverInteraction->SetActive(false);
    // A failed deletion leaves the tiles untouched and shows the service's message.
    if (success) return SetDecksElements(DecksService::GetPlayerDecks());
    ErrorPopup::Show("Oops", "Failed to delete deck " + message, "Ok", {});
}

void SelectDeckScreen::OnShowHowToPlay() {
    TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Deck});
}

Task<> SelectDeckScreen::OpenSelectArena() {
    co_await TandorScreenManager::OpenAsync<SelectArenaScreen>({.replaceExisting = true});
}

Task<> SelectDeckScreen::OpenArenaLobby() {
    // The selection screens are closed only once the lobby has opened. This screen is among them,
    // so nothing after its closing uses its members.
    co_await TandorScreenManager::OpenAsync<ArenaLobbyScreen>({.replaceExisting = true});
    TandorScreenManager::Close<SelectArenaScreen>();
    TandorScreenManager::Close<SelectDeckScreen>();
    TandorScreenManager::Close<SelectDrivonScreen>();
}

// Handles both editing and creating: the tile for a new deck passes a null deck on to the builder.
// The first wait ends when the builder is open and yields its id, the second when that same
// builder is hidden.
Task<> SelectDeckScreen::ShowScreenAndUpdateDeckAfter(SharedDeck deck) {
    const DeckBuilderScreenContext context{std::move(deck)};
    const Guid builder = co_await TandorScreenManager::OpenAsync<DeckBuilderScreen>(context);
    co_await TandorScreenManager::WaitUntilHidden(builder);
    // The decks are loaded again however the builder was left, since it reports no result here.
    DecksService::LoadDecks(true);
}

}  // namespace tandor
