#pragma once

#include <optional>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

// A card goes from the draw pile to a slot of the hand, from there to its owner's graveyard, and back when the pile
// runs out. On a test track a human's pile only mirrors the hand, so a played card returns to its slot.

/// Null, with an error in the log, when the player has no deck.
const Deck* FindDeck(const SimFrame& frame, PlayerSlot player);

/// The deck itself, to change. Throws `SimError`, with an error in the log, when the player has no deck.
Deck& GetDeck(SimFrame& frame, PlayerSlot player);

inline bool IsEmptySlot(const CardInfo& card) {
    return card.UniqueId <= 0;
}

std::optional<CardInfo> TryGetCardAtHand(const SimFrame& frame, const Deck& deck, int uniqueId);
/// The first card of this kind in the hand; an empty card when there is none.
CardInfo GetCardAtHand(const SimFrame& frame, const Deck& deck, int cardId);
/// The card that the draw pile would give up first; an empty card when the pile is empty.
CardInfo GetFirstCardFromDeck(const SimFrame& frame, const Deck& deck);

/// Fills the deck from its player's record, shuffles it and deals the hand.
void InitializeDeck(SimFrame& frame, Deck& deck);

/// Refills the first empty slot. A full hand, or a deck with no card left, deals nothing.
void Deal(SimFrame& frame, const Deck& deck, int playedUniqueId);
void PlayFromHand(SimFrame& frame, const Deck& deck, int uniqueId);

/// Takes a card away without playing it.
void RemoveFromHand(SimFrame& frame, const Deck& deck, int uniqueId, bool sendToGraveyard = true);

/// Takes any card out of the draw pile; none when the deck has none to spare.
std::optional<CardInfo> TakeRandomCard(SimFrame& frame, const Deck& deck);
void AddFrontOfDeck(SimFrame& frame, const Deck& deck, const CardInfo& card);

/// Puts a card into a slot of a tester's hand. Does nothing for another deck, an unknown card or no such slot.
void AddTestCard(SimFrame& frame, const Deck& deck, int cardId, int index);

}  // namespace tandor::sim
