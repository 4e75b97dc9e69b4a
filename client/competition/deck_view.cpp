/*
 * Builds decks from built-in records and from backend objects, and derives card data, stats, icon
 * and colour from them. The parsing functions fill in what their source has, and `ProcessDeck`
 * then completes the missing card list and the icon. A card's number is its place in the id list
 * of `DecksService`, so text and number convert without the card database. Stats are not cached:
 * each call looks the cards up again by their text ids.
 */
#include "client/competition/deck_view.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "client/app/service_locator.h"
#include "client/competition/decks_service.h"
#include "client/content/balancing_manager.h"
#include "client/content/sprites/sprite_database_manager.h"

namespace tandor {
namespace {

constexpr auto& CARD_IDS = DecksService::CardIdToIntId;

int IntIdOf(std::string_view id) {
    const auto found = std::ranges::find(CARD_IDS, id);
    // The offset is the number: "bass-bomb" is second in the list and gives 1.
    return found == CARD_IDS.end() ? 0 : static_cast<int>(found - CARD_IDS.begin());
}

std::string TextIdOf(int id) {
    // A number outside the list gives an empty text instead of being skipped, so both lists keep
    // the same length and order.
    return id >= 0 && id < std::ssize(CARD_IDS) ? std::string(CARD_IDS[id]) : std::string();
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& value) {
    // Only the first match goes, so a second copy of the same card stays in the deck. Without a
    // match the list is unchanged.
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

}  // namespace

SharedDeck DeckView::Parse(const sim::DeckDatabase::DeckData& record) {
    DeckView deck{.Id = record.Id, .DisplayName = record.DisplayName, .CardIds = record.CardIds, .NoneMutable = true};
    return std::make_shared<DeckView>(std::move(deck.ProcessDeck()));
}

SharedDeck DeckView::Parse(const DeckDataObject& dto) {
    DeckView deck{.Id = dto.id, .IconId = dto.iconId, .FactionId = dto.factionId, .DisplayName = dto.deckName};
    for (const CardsDataObject& card : dto.cards) deck.CardIds.push_back(card.id);
    // With no cards, both lists are empty and the check for bad cards would find 0 zeros among 0
    // numbers, which is a match. Passing false keeps an empty deck from being logged as an error.
    return std::make_shared<DeckView>(std::move(deck.ProcessDeck(!deck.CardIds.empty())));
}

SharedDeck DeckView::Parse() {
    return std::make_shared<DeckView>(DeckView{.Id = "-1", .DisplayName = "generated"});
}

SharedDeck DeckView::Clone() const {
    // The card lists are copied too, so edits to the copy do not reach the shared original.
    SharedDeck copy = std::make_shared<DeckView>(*this);
    copy->ProcessDeck();
    copy->NoneMutable = false;
    return copy;
}

DeckView& DeckView::ProcessDeck() {
    return ProcessDeck(true);
}

DeckView& DeckView::ProcessDeck(bool cardIntIdsGiven) {
    // A list that already has entries is left as it is, even if it disagrees with the other one.
    if (CardIds.empty()) std::ranges::transform(CardIntIds, std::back_inserter(CardIds), TextIdOf);
    if (CardIntIds.empty()) std::ranges::transform(CardIds, std::back_inserter(CardIntIds), IntIdOf);

    // 0 is a real card, but it is also what an unknown one becomes. No cards at all are no better.
    if (cardIntIdsGiven && std::ranges::count(CardIntIds, 0) == std::ssize(CardIntIds)) {
        // Each number is 0 here, so the text is built from the count alone: three unknown cards
        // print as 0,0,0 beside their ids. The deck is still returned.
        Log::Error("!!! Card data is not valid [{0}] [{1}]",
                   Join(std::vector<std::string>(CardIntIds.size(), "0"), ","), Join(CardIds, ","));
    }
    // Built-in records bring no icon, so the deck's id becomes the name that `IconSprite` and
    // `BGColor` look up.
    if (IconId.empty()) IconId = Id;
    return *this;
}

void DeckView::AddCard(const sim::CardData& card) {
    CardIntIds.push_back(card.IntId);
    CardIds.push_back(card.Id);
}

void DeckView::RemoveCard(const sim::CardData& card) {
    RemoveFirst(CardIntIds, card.IntId);
    RemoveFirst(CardIds, card.Id);
}

void DeckView::RemoveAllCards() {
    // Both lists must be emptied together, because `ProcessDeck` would refill an empty one from
    // the other.
    CardIntIds.clear();
    CardIds.clear();
}

std::vector<sim::CardData> DeckView::Cards() const {
    return ServiceLocator::Get<BalancingManager>()->GetCardDatabase()->GetCardDatas(CardIds);
}

int DeckView::Sum(std::int32_t sim::CardData::* value) const {
    int sum = 0;
    for (const sim::CardData& card : Cards()) sum += card.*value;
    return sum;
}

std::array<float, 4> DeckView::Statistics() const {
    // A sum of 30 gives 30 / 60 = 0.5, and 90 gives 1.5, since nothing is clamped.
    const auto share = [](int sum) { return static_cast<float>(sum) / RadarChartMaxValue; };
    return {share(Tactics()), share(Offense()), share(Speed()), share(Defense())};
}

ui::Sprite DeckView::IconSprite() const {
    return ServiceLocator::Get<SpriteDatabaseManager>()->GetSpriteByIdInCollection(IconId, "DeckBuilder");
}

Color DeckView::BGColor() const {
    for (const auto& [icon, color] : DecksService::BGColors) {
        if (icon == IconId) return color;
    }
    return WHITE;
}

bool DeckView::operator==(const DeckView& other) const {
    const auto fields = [](const DeckView& deck) {
        return std::tie(deck.Id, deck.IconId, deck.FactionId, deck.DisplayName, deck.CardIds, deck.CardIntIds);
    };
    return fields(*this) == fields(other);
}

std::size_t DeckView::GetHashCode() const {
    std::size_t hash = 17;
    // Multiplying before adding makes the order of the cards count, as it does in `operator==`.
    // Overflow just wraps, because the type is unsigned.
    const auto combine = [&hash](std::size_t part) { hash = hash * 31 + part; };
    for (const std::string* text : {&Id, &IconId, &FactionId, &DisplayName}) combine(std::hash<std::string>{}(*text));
    for (const std::string& id : CardIds) combine(std::hash<std::string>{}(id));
    for (const int id : CardIntIds) combine(std::hash<int>{}(id));
    return hash;
}

DeckDataObject ToDataObject(const DeckView& deck) {
    DeckDataObject stored{deck.Id, deck.DisplayName, deck.IconId, deck.FactionId};
    // Only the text ids are stored; `Parse` works the numbers out again when the deck comes back.
    for (const std::string& cardId : deck.CardIds) stored.cards.push_back({cardId});
    return stored;
}

}  // namespace tandor
