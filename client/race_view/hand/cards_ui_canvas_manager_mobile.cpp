/*
 * Lays the hand out in slots and shares one pool of spare widgets among all places. A play moves
 * the widget from its slot to the end of the pool, and a deal takes the one at the front, so the
 * widget that has had longest to dissolve is reused first. CardInHandIndex ties a widget to its
 * slot while it is held.
 */
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "simulation/model/databases/game_constants_database.h"

namespace tandor {

void CardsUICanvasManagerMobile::Init() {
    const int count = ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase()->DEAL_CARDS_COUNT;
    for (int place = 0; place < count; ++place) {
        _activeCardSlots.push_back(cardSlotsParent->AddChild(Format("Slot {0}", place + 1), cardSlotTemplate));
        _activeCards.push_back(MakeCard(*_activeCardSlots.back(), place + 1));
        // A spare belongs to no place until TakeSpare() numbers it.
        _pooledCards.push_back(MakeCard(*pooledCardsParent, -1));
    }

    const Ref<Object> factionSlot = factionPowerCard->GetObject().Parent();
    // The card slots take indexes 0 to count - 1, so this puts the power after them.
    factionSlot->SetSiblingIndex(count);
    factionSlot->SetActive(FindFactionPower() != nullptr);
    if (factionSlot->IsActiveSelf()) factionPowerCard->Setup();
}

Ref<GameplayCardUI> CardsUICanvasManagerMobile::MakeCard(Object& parent, int cardInHandIndex) {
    const auto card = parent.AddChild("Card", cardUITemplate)->Get<GameplayCardUI>();
    card->Setup();
    card->CardInHandIndex = cardInHandIndex;
    card->OnGameplayCardPlayed.Subscribe(*this, &CardsUICanvasManagerMobile::OnGameplayCardPlayed);
    return card;
}

void CardsUICanvasManagerMobile::OnGameplayCardPlayed(GameplayCardUI& card) {
    // Read before the change of parent and restored after it, so the card dissolves where it was
    // played.
    const Vec2 place = card.GetBox().PivotOnCanvas();
    card.GetObject().SetParent(pooledCardsParent);
    card.GetBox().MovePivotTo(place);
    _pooledCards.push_back(card);
    // The index counts from 1: card 3 empties element 2.
    _activeCards.at(card.CardInHandIndex - 1) = {};
}

// The pool is in the order of play, so if even its first widget is still dissolving, that one is nearly done.
Ref<GameplayCardUI> CardsUICanvasManagerMobile::TakeSpare(int place) {
    const Ref<GameplayCardUI> card = _pooledCards.at(0);
    _pooledCards.erase(_pooledCards.begin());
    card->CardInHandIndex = place + 1;
    card->GetObject().SetParent(_activeCardSlots[place]);
    // Clears the offset that the move to the pool left behind.
    card->GetBox().position = {0, 0};
    return card;
}

}  // namespace tandor
