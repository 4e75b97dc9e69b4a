/*
 * Moves cards between a deck's three lists, which InitializeDeck must allocate before cards can go
 * into them. After set-up the hand keeps its length: a card that leaves turns its slot into an
 * empty one, and Deal fills that slot again by rolling through the pile. When the pile runs out,
 * the graveyard is shuffled into a new one. Tester decks branch off to code that matches pile and
 * hand by index. Draws use the frame's own random state, so the number and order of rolls affect
 * the race.
 */
#include "simulation/rules/cards/deck_rules.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/deal_queue.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

// The player's record is read only on a test track, and there it must already exist, since it is
// dereferenced unchecked.
bool IsTesterDeck(const SimFrame& frame, const Deck& deck) {
    return frame.Singleton<GameplayState>().trackType == ETrackType::Test && !frame.GetPlayerData(deck.playerID)->isBot;
}

// Leaving out empty slots matters when the number searched for is 0: without that test it would
// match the first gap in the hand.
auto WithUniqueId(int uniqueId) {
    return [uniqueId](const CardInfo& card) { return !IsEmptySlot(card) && card.UniqueId == uniqueId; };
}

int GetUsefulnessValuePoint(int lowestChance, int highestChance, int highestUsefulnessValue) {
    if (highestUsefulnessValue == 0) return 0;
    // The chance lost per point of usefulness, rounded toward zero: chances of 20 and 80 with a
    // highest value of 10 give 6. The subtraction is done in 64 bits so that extreme constants
    // cannot overflow it.
    return static_cast<int>((std::int64_t{highestChance} - lowestChance) / highestUsefulnessValue);
}

/// The choice goes into the bot's record, where the client finds it.
void ChooseRandomDeck(SimFrame& frame, PlayerSlot player) {
    const DeckDatabase::DeckData& chosen = frame.Decks().GetRandomDeckInfo(frame.Rng());
    // Works on a copy because frames share the stored record; SetPlayerData then replaces it in
    // this frame alone.
    RuntimePlayer record = *frame.GetPlayerData(player);
    // Number ids are taken as they are. When the deck lists text ids, an empty list is set first,
    // so that the loop has something to append to; ids without card data are skipped.
    record.selectedDeckCardIDs = chosen.CardIds.empty() ? chosen.CardIntIds : std::vector<std::int32_t>();
    for (const std::string& id : chosen.CardIds) {
        if (const CardData* card = frame.Cards().GetCardData(id)) record.selectedDeckCardIDs->push_back(card->IntId);
    }
    frame.SetPlayerData(player, std::move(record));
}

void PopulateCards(SimFrame& frame, const Deck& deck, int dealCount) {
    if (const RuntimePlayer& record = *frame.GetPlayerData(deck.playerID);
        record.isBot && !record.selectedDeckCardIDs) {
        ChooseRandomDeck(frame, deck.playerID);
    }

    // Fetched again because ChooseRandomDeck may just have replaced the record, and a reference to
    // the old one would no longer be valid.
    const auto& cardIds = frame.GetPlayerData(deck.playerID)->selectedDeckCardIDs;
    if (!cardIds) return;

    const auto pile = frame.Resolve(deck.cardsInDeck);
    for (const int cardId : *cardIds) {
        if (frame.Cards().GetCardData(cardId))
            pile.Add(CardFactory::GenerateCardInfo(frame, deck.playerID, cardId, false));
    }

    Shuffle(pile, frame.Rng());
    const auto hand = frame.Resolve(deck.cardsInHand);
    // The hand gets only as many slots as there are cards: a deal count of 4 with 3 known cards
    // leaves 3 slots and an empty pile. Deal fills existing slots and adds none, so the hand stays
    // that short.
    while (hand.size() < dealCount && !pile.empty()) {
        hand.Add(pile[0]);
        pile.RemoveAt(0);
    }
}

void SetupTestDeck(SimFrame& frame, const Deck& deck, int dealCount) {
    // Both lists get the same number of empty cards, so that index n of the pile stands for slot n
    // of the hand.
    for (int slot = 0; slot < dealCount; ++slot) {
        frame.Resolve(deck.cardsInHand).Add({});
        frame.Resolve(deck.cardsInDeck).Add({});
    }
}

void RefreshDeckIfEmpty(SimFrame& frame, const Deck& deck) {
    const auto pile = frame.Resolve(deck.cardsInDeck);
    // Does nothing while a card is left. If the graveyard is empty too, the pile stays empty, so
    // callers that need a card must check again.
    if (!pile.empty()) return;

    const auto graveyard = frame.Resolve(deck.cardsInGraveyard);
    for (const CardInfo& card : graveyard) pile.Add(card);
    graveyard.Clear();
    Shuffle(pile, frame.Rng());
}

CardInfo TakeFromPile(SimFrame& frame, const Deck& deck, int index) {
    const auto pile = frame.Resolve(deck.cardsInDeck);
    const CardInfo card = pile[index];
    pile.RemoveAt(index);
    // Refilling at once keeps the next card visible to GetFirstCardFromDeck. The card just taken
    // is not in the graveyard yet, so this refill cannot bring it back.
    RefreshDeckIfEmpty(frame, deck);
    return card;
}

/// Rolls for each card in turn, with a chance that falls as its usefulness number rises. Failing all, the front card.
int RollForCard(SimFrame& frame, const Deck& deck) {
    const bool winning = GetBot(frame, deck.playerID).PositionInRace == 0;
    const auto pile = frame.Resolve(deck.cardsInDeck);
    for (int index = 0; index < pile.size(); ++index) {
        const CardData* card = frame.Cards().GetCardData(pile[index].CardId);
        const int usefulness = !card ? 0 : winning ? card->UsefulnessWinning : card->UsefulnessLosing;
        // A value of 0 keeps a card out of the roll. Cards without data also get 0, so `card` is
        // not null below this line.
        if (usefulness == 0) continue;
        // With a highest chance of 80 and 6 per point, a usefulness of 3 gives 80 - 18 = 62
        // percent.
        const Fixed chance = deck.usefulnessHighestChance - Fixed(usefulness) * deck.usefulnessValuePoint;
        // The draw comes before the Deploy test, so a Deploy card uses up a random number although
        // it cannot be picked here. Swapping the two conditions would shift the draws that follow.
        if (frame.Rng().Next() * 100 <= chance && card->BehaviourType != EBehaviourType::Deploy) return index;
    }
    return 0;
}

void DealTestDeck(SimFrame& frame, const Deck& deck, int uniqueId) {
    const auto pile = frame.Resolve(deck.cardsInDeck);
    const auto hand = frame.Resolve(deck.cardsInHand);
    const auto slot = static_cast<int>(std::ranges::find_if(pile, WithUniqueId(uniqueId)) - pile.begin());
    // Also covers a number that was not found, as the slot then equals the pile's size. Cards that
    // AddFrontOfDeck put behind the mirrored places are refused too: index 4 is outside a hand of
    // 4.
    if (slot >= std::min(pile.size(), hand.size())) return;
    // Copied, not moved, so the pile keeps the card for the next time it is played.
    hand[slot] = pile[slot];
    frame.Raise<EventCardDealt>(deck.playerID, deck, hand[slot]);
}

const Deck* DeckOf(const SimFrame& frame, PlayerSlot player) {
    for (const Deck& deck : frame.All<Deck>()) {
        if (deck.playerID == player) return &deck;
    }
    return nullptr;
}

void SendToOwnersGraveyard(SimFrame& frame, const CardInfo& card) {
    // The card's owner decides the graveyard, not the deck it was held in, which is how a stolen
    // card gets home. A card without a valid owner goes nowhere.
    if (card.Owner.IsValid()) frame.Resolve(GetDeck(frame, card.Owner).cardsInGraveyard).Add(card);
}

}  // namespace

const Deck* FindDeck(const SimFrame& frame, PlayerSlot player) {
    if (const Deck* deck = DeckOf(frame, player)) return deck;
    Log::Error("[Deck]::GetDeck()::Missing deck from player Id: {0}", player);
    return nullptr;
}

Deck& GetDeck(SimFrame& frame, PlayerSlot player) {
    // The lookup is shared with the const version. The cast only gives back the write access that
    // the caller's non-const frame already grants.
    if (const Deck* deck = DeckOf(frame, player)) return const_cast<Deck&>(*deck);
    Log::Error("[Deck]::GetDeckPointer()::Missing deck from player Id: {0}", player);
    throw SimError(Format("Player {0} has no deck.", player));
}

std::optional<CardInfo> TryGetCardAtHand(const SimFrame& frame, const Deck& deck, int uniqueId) {
    const CardInfo* card = frame.Resolve(deck.cardsInHand).FindIf(WithUniqueId(uniqueId));
    return card ? std::optional(*card) : std::nullopt;
}

CardInfo GetCardAtHand(const SimFrame& frame, const Deck& deck, int cardId) {
    // A card taken out without being played leaves its kind behind in the slot, which is empty all the same.
    const CardInfo* card = frame.Resolve(deck.cardsInHand).FindIf([cardId](const CardInfo& held) {
        return !IsEmptySlot(held) && held.CardId == cardId;
    });
    return card ? *card : CardInfo{};
}

CardInfo GetFirstCardFromDeck(const SimFrame& frame, const Deck& deck) {
    const auto pile = frame.Resolve(deck.cardsInDeck);
    return pile.empty() ? CardInfo{} : pile[0];
}

void InitializeDeck(SimFrame& frame, Deck& deck) {
    const GameConstantsDatabase& constants = frame.Constants();
    // The lists must exist before the set-up function chosen below resolves and fills them.
    frame.Allocate(deck.cardsInHand);
    frame.Allocate(deck.cardsInDeck);
    frame.Allocate(deck.cardsInGraveyard);
    deck.usefulnessHighestChance = constants.USEFULNESS_HIGHEST_CHANCE;
    deck.usefulnessValuePoint = GetUsefulnessValuePoint(
        constants.USEFULNESS_LOWEST_CHANCE, constants.USEFULNESS_HIGHEST_CHANCE, constants.USEFULNESS_HIGHEST_VALUE);
    (IsTesterDeck(frame, deck) ? SetupTestDeck : PopulateCards)(frame, deck, constants.DEAL_CARDS_COUNT);
}

void Deal(SimFrame& frame, const Deck& deck, int playedUniqueId) {
    if (IsTesterDeck(frame, deck)) return DealTestDeck(frame, deck, playedUniqueId);

    // A full hand takes nothing, and the card stays in the pile rather than being lost.
    CardInfo* slot = frame.Resolve(deck.cardsInHand).FindIf(IsEmptySlot);
    if (!slot) return;

    RefreshDeckIfEmpty(frame, deck);
    // Checked after the refill because RollForCard falls back to index 0, which needs at least one
    // card in the pile.
    if (frame.Resolve(deck.cardsInDeck).empty()) return;
    // The rolled card itself leaves the pile, not the first of its kind, so that no copy of it stays behind.
    *slot = TakeFromPile(frame, deck, RollForCard(frame, deck));
    frame.Raise<EventCardDealt>(deck.playerID, deck, *slot);
}

void PlayFromHand(SimFrame& frame, const Deck& deck, int uniqueId) {
    CardInfo* slot = frame.Resolve(deck.cardsInHand).FindIf(WithUniqueId(uniqueId));
    if (!slot) return;

    // The slot is emptied rather than removed, which leaves Deal a place for the replacement.
    const CardInfo played = std::exchange(*slot, {});
    CardInfo returned = played;
    // The graveyard gets the card without its stolen mark, while the event below reports it as it
    // was held.
    returned.Stolen = false;
    SendToOwnersGraveyard(frame, returned);
    frame.Raise<EventCardPlayed>(deck.playerID, deck, played);
}

void RemoveFromHand(SimFrame& frame, const Deck& deck, int uniqueId, bool sendToGraveyard) {
    CardInfo* slot = frame.Resolve(deck.cardsInHand).FindIf(WithUniqueId(uniqueId));
    if (!slot) return;

    // Copied before the number is cleared; otherwise the graveyard and the event would receive a
    // card that counts as empty.
    const CardInfo removed = *slot;
    slot->UniqueId = 0;
    if (sendToGraveyard) SendToOwnersGraveyard(frame, removed);
    frame.Raise<EventCardRemoved>(deck.playerID, deck, removed);
}

std::optional<CardInfo> TakeRandomCard(SimFrame& frame, const Deck& deck) {
    // A tester's pile holds no spare cards, only the places of those in the hand.
    if (IsTesterDeck(frame, deck)) return std::nullopt;

    RefreshDeckIfEmpty(frame, deck);
    const int count = frame.Resolve(deck.cardsInDeck).size();
    if (count == 0) return std::nullopt;
    return TakeFromPile(frame, deck, frame.Rng().Next(0, count));
}

void AddFrontOfDeck(SimFrame& frame, const Deck& deck, const CardInfo& card) {
    // For the same reason nothing may shift in a tester's pile, so there the card goes behind those places.
    const auto pile = frame.Resolve(deck.cardsInDeck);
    // Index 0 is the first card that RollForCard considers and also its fallback, so a card put
    // there has the best position for the next deal.
    pile.Insert(IsTesterDeck(frame, deck) ? pile.size() : 0, card);
}

void AddTestCard(SimFrame& frame, const Deck& deck, int cardId, int index) {
    const auto hand = frame.Resolve(deck.cardsInHand);
    if (!IsTesterDeck(frame, deck) || index < 0 || index >= hand.size() || !frame.Cards().GetCardData(cardId)) return;

    const CardInfo held = hand[index];
    if (!IsEmptySlot(held) && held.CardId == cardId)
        return Log::Error("Card Id: {0} already selected for slot {1}.", cardId, index + 1);
    const CardInfo card = CardFactory::GenerateCardInfo(frame, deck.playerID, cardId, false);
    // The pile must change first, since DealTestDeck finds the slot by looking up the new card's
    // number there.
    frame.Resolve(deck.cardsInDeck)[index] = card;
    if (IsEmptySlot(held)) return DealTestDeck(frame, deck, card.UniqueId);
    RemoveFromHand(frame, deck, held.UniqueId, false);
    // An occupied slot is emptied now and filled by the queue later. The new card's number is
    // queued, so DealTestDeck will find the changed place in the pile.
    AddQueue(frame, deck.playerID, card.UniqueId);
}

}  // namespace tandor::sim
