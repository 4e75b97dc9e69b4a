/*
 * Lends a card from the target's pile to the thief for a limited time. StealCard puts the marked
 * card into the thief's pile and keeps a record on an entity of its own. When the record expires,
 * UpdateEntity takes the card out of the thief's hand if it is still there; if it is played first,
 * PlayCard's signal deletes the record instead.
 */
#include "simulation/rules/cards/steal_card_system.h"

#include "simulation/model/events.h"
#include "simulation/rules/cards/deck_rules.h"

namespace tandor::sim {
namespace {

// The expiring record's own thief, not the first record's: the card may have been stolen back since.
void ReturnStolenCard(SimFrame& frame, const StealingSystemData& steal) {
    const Deck& thiefsDeck = GetDeck(frame, steal.Owner);
    const int uniqueId = steal.StolenCardInfo.UniqueId;
    if (const auto held = TryGetCardAtHand(frame, thiefsDeck, uniqueId); held && held->Stolen)
        RemoveFromHand(frame, thiefsDeck, uniqueId);
    // Runs even when nothing was removed; a hand without an empty slot then takes nothing.
    Deal(frame, thiefsDeck, uniqueId);
}

}  // namespace

void StealCardSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, StealingSystemData& steal) {
    if (!steal.IsExpired(frame)) return;
    ReturnStolenCard(frame, steal);
    frame.Destroy(entity);
}

void StealCardSystem::OnCardBehaviorDestroyed(SimFrame& frame, PlayerID, CardInfo cardInfo, bool timedOut) {
    if (timedOut || !frame.Cards().GetCardData(cardInfo.CardId)) return;

    for (auto [entity, steal] : frame.Each<StealingSystemData>()) {
        if (steal.StolenCardInfo.UniqueId != cardInfo.UniqueId) continue;
        frame.Destroy(steal.EffectEntityRef);
        // Returning at once means the loop does not step on from an entity it has just destroyed.
        return frame.Destroy(entity);
    }
}

PlayerID StealCardSystem::GetEnemyPlayerId(const SimFrame& frame, PlayerSlot player) {
    for (const PlayerID& other : frame.All<PlayerID>()) {
        if (other.PlayerRef != player) return other;
    }
    return {};
}

void StealCard(SimFrame& frame, const GameplayEffect& effect) {
    std::optional<CardInfo> card = TakeRandomCard(frame, GetDeck(frame, effect.Target));
    if (!card) return;

    // Marked before the card is copied into the pile and the record, since PlayCard and
    // ReturnStolenCard test the mark on the copy in the hand.
    card->Stolen = true;
    AddFrontOfDeck(frame, GetDeck(frame, effect.Owner), *card);
    StealingSystemData& steal = frame.Add<StealingSystemData>(frame.Create());
    steal.Initialize(effect.Owner, effect.EffectEntityRef, effect.TargetEntityRef, effect.EndFrame);
    steal.SetStolenCard(card->Owner, *card);
    frame.Raise<EventCardStolen>(effect.Target);
}

}  // namespace tandor::sim
