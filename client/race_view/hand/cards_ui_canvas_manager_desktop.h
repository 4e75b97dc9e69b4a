#pragma once

#include "client/race_view/hand/cards_ui_canvas_manager_base.h"
#include "platform/engine/ui/node.h"

namespace tandor {

/// The hand as one row, laid out from the right: the faction power at the anchor and the hand's last place beside it.
/// Each place has its own spare widget, on the same spot, in which a played card dissolves while the next is dealt.
class CardsUICanvasManagerDesktop final : public CardsUICanvasManagerBase {
public:
    /// Of every card, as a fraction of the container's width.
    float initialAnchorXPosition = 0.9f;
    float distanceBetweenCards = 50;
    /// Its width follows the number of cards.
    Ref<ui::Box> container;
    /// The container's width for each card, which is not the card's own width.
    float widthPerCard = 142.5f;

protected:
    void Init() override;
    Ref<GameplayCardUI> TakeSpare(int place) override;

private:
    Ref<GameplayCardUI> MakeCard(int cardInHandIndex);
    void SetCardsInitialPositions();
    void OnGameplayCardPlayed(GameplayCardUI& card);

    bool _hasFactionPower = false;
    /// The spares of each place.
    std::vector<std::vector<Ref<GameplayCardUI>>> _pooledCards;
};

/// Adds the hand at the bottom of `parent`. Keep it active, since it counts on hearing the match start.
ui::Node<CardsUICanvasManagerDesktop> AddDesktopHandOfCards(ui::Parent parent);

}  // namespace tandor
