#pragma once

#include "client/race_view/hand/cards_ui_canvas_manager_base.h"
#include "platform/engine/ui/node.h"

namespace tandor {

class BotView;

/// The hand as one row, laid out from the right: the faction power at the anchor and the hand's last place beside it.
/// Each place has its own spare widget, on the same spot, in which a played card dissolves while the next is dealt.
/// A spectator's row shows the hand of the racer that the camera follows.
class CardsUICanvasManagerDesktop final : public CardsUICanvasManagerBase {
public:
    /// Its root has a `SpectatorGameplayCardUI`; it takes the place of `cardUITemplate` when spectating.
    Template spectatorCardUITemplate;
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
    void SetUpFactionPower();

    Routine WaitSpectatorInitialization();
    void OnSpectatorChangedTarget(sim::PlayerSlot player, BotView& view);
    void ShowSpectatedHand(const sim::SimFrame& frame, const sim::Deck& deck);

    bool _hasFactionPower = false;
    /// The spares of each place.
    std::vector<std::vector<Ref<GameplayCardUI>>> _pooledCards;
};

/// Adds the hand at the bottom of `parent`. Keep it active, since it counts on hearing the match start.
ui::Node<CardsUICanvasManagerDesktop> AddDesktopHandOfCards(ui::Parent parent);

}  // namespace tandor
