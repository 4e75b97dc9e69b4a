/*
 * Keeps the built-in decks, the custom decks and the selection in one shared store, and exchanges
 * the custom ones with the backend. Asking for decks starts a load if none has ended or is under
 * way; its answer replaces the custom list, settles the selection and raises `decksUpdated`. Until
 * then callers get the built-in decks alone, so they should ask again after that event. Saving and
 * deleting change the store only once the backend has reported success.
 */
#include "client/competition/decks_service.h"

#include <algorithm>

#include "client/accounts/players/player_data.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/content/balancing_manager.h"
#include "platform/base/random.h"
#include "platform/base/run_local.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

constexpr const char* NO_BACKEND = "The backend services are not available.";

struct DeckStore {
    DeckList builtIn;
    // Holds no null entries: `OnDecksLoaded` filters them out, and the searches by id dereference
    // each entry without a test.
    DeckList custom;
    SharedDeck selected;
    // Also true after a failed load, with `custom` empty. Another attempt then needs
    // `LoadDecks(true)`, or a logout first.
    bool customLoaded = false;

    /// False while the selection is none, or is left over from an account that has signed out.
    bool selectionIsOwn = false;

    /// Exists while a load is under way, and owns its answer: dropping it drops the answer too.
    std::shared_ptr<Tracked> load;

    Event<SharedDeck> selectedDeckUpdated;
    Event<> decksUpdated;

    // Raises no event; `UpdateSelectedDeck` does that itself.
    void Select(SharedDeck deck) {
        selected = std::move(deck);
        selectionIsOwn = selected != nullptr;
    }

    void RemoveCustom(const std::string& id) {
        // An empty id belongs to a deck that was never saved, so it must not match anything here.
        if (!id.empty()) std::erase_if(custom, [&](const SharedDeck& deck) { return deck->Id == id; });
    }
};

RunLocal<DeckStore> store;

const sim::GameConstantsDatabase& Constants() {
    return *ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase();
}

void ReadBuiltInDecks() {
    const sim::DeckDatabase* database = ServiceLocator::Get<BalancingManager>()->GetDeckDatabase();
    // The list stays empty in this case, so the next `Init` tries to read it again.
    if (!database || database->DeckDatas.empty()) return Log::Error("### decksData is null");
    for (const auto& record : database->DeckDatas) store->builtIn.push_back(DeckView::Parse(record));
}

void OnDecksLoaded(bool success, const std::string& message, const DeckList& decks) {
    store->load = nullptr;
    // Must be set before `LoadLastSelectedDeck` runs below. That reads the custom decks through
    // `LoadDecks`, which would start another load if it found none ended and none under way.
    store->customLoaded = true;
    store->custom.clear();

    if (success) {
        std::ranges::copy_if(decks, std::back_inserter(store->custom),
                             [](const SharedDeck& deck) { return deck != nullptr; });
        // The load made new deck objects, so the selection is looked up again by its remembered
        // id. Otherwise it would still point to an object that has left the list.
        store->Select(DecksService::LoadLastSelectedDeck());
    } else if (!store->selectionIsOwn) {
        // A failed load leaves the player's own selection alone, but replaces one left by the
        // previous account with the first built-in deck.
        store->Select(store->builtIn.empty() ? nullptr : store->builtIn.front());
    }

    store->decksUpdated.Raise();
    if (!success) Log::Error("{0}", message);
}

void OnDeckRecordsLoaded(bool success, const std::string& message, const std::vector<DeckDataObject>& records) {
    DeckList decks;
    for (const DeckDataObject& record : records) decks.push_back(DeckView::Parse(record));
    OnDecksLoaded(success, message, decks);
}

void StartLoad() {
    store->customLoaded = false;
    // Created before the request, because the callback is bound to it. `DecksAreLoading` also
    // tests it, which keeps `LoadDecks` from starting a second load meanwhile.
    store->load = std::make_shared<Tracked>();
    const bool asked = ServiceLocator::TryOnService<BEServicesManager>(
        [](auto backend) { backend->GetDecks({*store->load, OnDeckRecordsLoaded}); });
    // Without a backend no answer will come, so the load is ended here as a failure, within the
    // same call.
    if (!asked) OnDecksLoaded(false, NO_BACKEND, {});
}

void OnDeckSaved(const SharedDeck& deck, const std::string& deckId) {
    if (deck->Id.empty()) deck->Id = deckId;
    // Removing the old entry first makes an edited deck replace its earlier version instead of
    // appearing twice. It moves to the end of the list, and the caller's own object is what gets
    // stored.
    store->RemoveCustom(deck->Id);
    store->custom.push_back(deck);
}

}  // namespace

Event<SharedDeck>& DecksService::SelectedDeckUpdated() {
    return store->selectedDeckUpdated;
}

Event<>& DecksService::DecksUpdated() {
    return store->decksUpdated;
}

void DecksService::Init() {
    // Comes before the custom decks are requested, since a load that fails at once falls back on
    // the first built-in deck.
    if (store->builtIn.empty()) ReadBuiltInDecks();
    GetPlayerDecks();
}

const DeckList& DecksService::LocalDBDecks() {
    return store->builtIn;
}

SharedDeck DecksService::SelectedDeck() {
    return store->selected;
}

bool DecksService::CustomDecksLoaded() {
    return store->customLoaded;
}

bool DecksService::DecksAreLoading() {
    return store->load != nullptr;
}

int DecksService::MaxCustomDecks() {
    return Constants().MAX_CUSTOM_DECKS;
}

int DecksService::CardPerCustomDeck() {
    return Constants().CARDS_PER_CUSTOM_DECKS;
}

int DecksService::CustomDecksLeft() {
    return MaxCustomDecks() - static_cast<int>(store->custom.size());
}

DeckList DecksService::GetPlayerDecks() {
    DeckList decks = LoadDecks(false);
    decks.insert(decks.end(), store->builtIn.begin(), store->builtIn.end());
    return decks;
}

DeckList DecksService::LoadDecks(bool force) {
    if (store->customLoaded && !force) return store->custom;
    // A forced call during a load does not restart it; the answer already awaited will serve.
    if (!DecksAreLoading()) StartLoad();
    return {};
}

void DecksService::SaveDeck(SharedDeck deck, Answer callback) {
    // Captured by value, so the deck and the callback live on until the answer arrives.
    const auto onAnswer = [=](bool success, const std::string& message, const std::string& deckId) {
        if (success) OnDeckSaved(deck, deckId);
        callback(success, success ? "" : message);
    };
    const bool asked = ServiceLocator::TryOnService<BEServicesManager>(
        [&](auto backend) { backend->SubmitDeck(ToDataObject(*deck), {backend, onAnswer}); });
    if (!asked) callback(false, NO_BACKEND);
}

void DecksService::DeleteDeck(SharedDeck deck, Answer callback) {
    const auto onAnswer = [=](bool success, const std::string& message) {
        if (!success) return callback(false, message);
        // The deck leaves the store before the callback and the event, so both already see the
        // shorter list.
        store->RemoveCustom(deck->Id);
        callback(true, "");
        store->decksUpdated.Raise();
    };
    const bool asked = ServiceLocator::TryOnService<BEServicesManager>(
        [&](auto backend) { backend->DeleteDeck(deck->Id, {backend, onAnswer}); });
    if (!asked) callback(false, NO_BACKEND);
}

void DecksService::UpdateSelectedDeck(SharedDeck deck) {
    // The deck must not be null, as its id is read right away.
    Preferences::SetString(GetLastSelectedDeckIdKey(), deck->Id);
    Preferences::Save();
    store->Select(deck);
    store->selectedDeckUpdated.Raise(std::move(deck));
}

SharedDeck DecksService::LoadLastSelectedDeck() {
    const std::string id = Preferences::GetString(GetLastSelectedDeckIdKey());
    const DeckList decks = GetPlayerDecks();
    if (decks.empty()) return nullptr;

    const auto remembered = std::ranges::find(decks, id, &DeckView::Id);
    // Without a usable remembered id the front deck is taken: a custom one if there are any,
    // because `GetPlayerDecks` lists those first.
    return !id.empty() && remembered != decks.end() ? *remembered : decks.front();
}

std::string DecksService::GetLastSelectedDeckIdKey() {
    // A player id of p1 gives "last-selected-deck-id-playerId:p1", so accounts on one device keep
    // separate choices.
    return Format("{0}-playerId:{1}", LastSelectedDeckIDKey,
                  CustodialWalletServicesManager::CustodialWallet()->PlayfabId());
}

void DecksService::FillLocalPlayerDeck(PlayerData& player) {
    if (const SharedDeck deck = SelectedDeck()) {
        // `ProcessDeck` has to run before the next line, as it fills `CardIntIds` when only the
        // text ids are present. It works on the shared deck itself.
        player.deckId = deck->ProcessDeck().Id;
        player.deckCards = deck->CardIntIds;
    }
}

void DecksService::LoadAndSetGhostDeck() {
    // The pick is neither saved as the remembered deck nor announced by an event.
    if (!store->builtIn.empty()) store->Select(Random::Pick(store->builtIn));
}

void DecksService::CleanUpCustomDecksOnLogout() {
    store->customLoaded = false;
    store->selectionIsOwn = false;
    // Drops an answer still on its way, so the old account's decks cannot arrive after the next
    // sign-in.
    store->load = nullptr;
}

void DecksService::SortCachedDecks(DeckList& decks) {
    // False sorts before true, which puts editable decks in front. The sort is not stable, so the
    // order within each group may change.
    std::ranges::sort(decks, {}, &DeckView::NoneMutable);
}

}  // namespace tandor
