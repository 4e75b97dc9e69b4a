/*
 * Builds decks from card numbers and picks built-in decks by id or at random. Both ways of picking
 * call RequireDecks before they index the list, so an empty database ends in SimError.
 */
#include "simulation/model/databases/deck_database.h"

#include "platform/base/log.h"
#include "platform/sim/values/sim_error.h"
#include "simulation/model/databases/find_first.h"

namespace tandor::sim {

DeckDatabase::DeckData DeckDatabase::GetDeckWithCardsInfo(const std::vector<std::int32_t>& ids) {
    return GetDeckWithCardsInfo("-1", "generated", ids);
}

DeckDatabase::DeckData DeckDatabase::GetDeckWithCardsInfo(std::string id, std::string name,
                                                          const std::vector<std::int32_t>& ids) {
    DeckData deck{.Id = std::move(id), .DisplayName = std::move(name), .CardIntIds = ids};
    // Each number is written out as text, 30 as "30", so both lists have the same length and
    // order.
    for (const std::int32_t cardId : ids) deck.CardIds.push_back(std::to_string(cardId));
    return deck;
}

const DeckDatabase::DeckData& DeckDatabase::GetRandomDeckInfo(FrameRng rng) const {
    RequireDecks();
    return DeckDatas[rng.Next(0, static_cast<int>(DeckDatas.size()))];
}

const DeckDatabase::DeckData& DeckDatabase::GetDeckInfo(std::string_view deckId) const {
    if (const DeckData* deck = FindFirst(DeckDatas, &DeckData::Id, deckId)) return *deck;
    // Reached only when no id matched. An empty list also lands here, and front() on it would be
    // undefined behaviour.
    RequireDecks();
    Log::Warning("No deck selected, defaulting to: {0}", DeckDatas.front().Id);
    return DeckDatas.front();
}

void DeckDatabase::RequireDecks() const {
    if (DeckDatas.empty()) throw SimError("The deck database is empty");
}

}  // namespace tandor::sim
