#pragma once

#include "client/race_view/hand/cards_ui_canvas_manager_base.h"
#include "platform/engine/ui/node.h"

namespace tandor {

/// The phone's hand: a slot for each card, and a pool of spare widgets in which the played ones dissolve.
class CardsUICanvasManagerMobile final : public CardsUICanvasManagerBase {
public:
    Template cardSlotTemplate;
    Ref<Object> cardSlotsParent;
    /// Stays active.
    Ref<Object> pooledCardsParent;

protected:
    void Init() override;
    Ref<GameplayCardUI> TakeSpare(int place) override;

private:
    Ref<GameplayCardUI> MakeCard(Object& parent, int cardInHandIndex);
    void OnGameplayCardPlayed(GameplayCardUI& card);

    std::vector<Ref<Object>> _activeCardSlots;
    std::vector<Ref<GameplayCardUI>> _pooledCards;
};

/// Adds the hand at the bottom centre of `parent`. Keep it active, since it counts on hearing the match start.
ui::Node<CardsUICanvasManagerMobile> AddHandOfCards(ui::Parent parent);

}  // namespace tandor
