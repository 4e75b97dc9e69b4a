#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Takes the last copy of a card out of a list of armed cards. Frees the list and returns true when that empties it.
inline bool DisarmCard(SimFrame& frame, FrameList<CardInfo>& activeCards, const CardInfo& card) {
    const auto cards = frame.Resolve(activeCards);
    for (int i = cards.size() - 1; i >= 0; --i) {
        if (cards[i].UniqueId != card.UniqueId) continue;
        cards.RemoveAt(i);
        break;
    }
    if (!cards.empty()) return false;
    frame.Free(activeCards);
    return true;
}

/// An armed card with its definition and one of its effects.
struct ArmedEffect {
    CardInfo cardInfo;
    const CardData* card;
    const CardEffectData* definition;
};

/// The first effect of the first armed card whose type is wanted.
template <class Predicate>
std::optional<ArmedEffect> FindArmedEffect(const SimFrame& frame, FrameList<CardInfo> activeCards, Predicate isWanted) {
    for (const CardInfo& cardInfo : frame.Resolve(activeCards)) {
        const CardData* card = frame.Cards().GetCardData(cardInfo.CardId);
        if (!card) continue;
        for (const CardEffectData& definition : card->CardEffects) {
            if (isWanted(definition.EffectType)) return ArmedEffect{cardInfo, card, &definition};
        }
    }
    return std::nullopt;
}

}  // namespace tandor::sim
