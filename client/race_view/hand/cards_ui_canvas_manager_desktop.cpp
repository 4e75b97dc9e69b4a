#include "client/race_view/hand/cards_ui_canvas_manager_desktop.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "simulation/model/databases/game_constants_database.h"

namespace tandor {
namespace {

void Anchor(GameplayCardUI& card, float anchorX, float offset) {
    ui::Box& box = card.GetBox();
    box.anchorMin.x = box.anchorMax.x = anchorX;
    box.position = {-offset, 0};
}

}  // namespace

void CardsUICanvasManagerDesktop::Init() {
    const int count = ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase()->DEAL_CARDS_COUNT;
    _hasFactionPower = FindFactionPower() != nullptr;
    factionPowerCard->GetObject().SetActive(_hasFactionPower);
    if (_hasFactionPower) factionPowerCard->Setup();
    container->width = widthPerCard * static_cast<float>(count + (_hasFactionPower ? 1 : 0));

    for (int place = 1; place <= count; ++place) _activeCards.push_back(MakeCard(place));
    for (int place = 1; place <= count; ++place) _pooledCards.push_back({MakeCard(place)});
    SetCardsInitialPositions();
}

Ref<GameplayCardUI> CardsUICanvasManagerDesktop::MakeCard(int cardInHandIndex) {
    const auto card = container->GetObject().AddChild(Format("Card {0}", cardInHandIndex), cardUITemplate);
    const auto widget = card->Get<GameplayCardUI>();
    widget->Setup();
    widget->CardInHandIndex = cardInHandIndex;
    widget->OnGameplayCardPlayed.Subscribe(*this, &CardsUICanvasManagerDesktop::OnGameplayCardPlayed);
    return widget;
}

void CardsUICanvasManagerDesktop::SetCardsInitialPositions() {
    const float step = _activeCards.front()->GetBox().width.value_or(0) + distanceBetweenCards;
    float offset = 0;
    if (_hasFactionPower) {
        Anchor(*factionPowerCard, initialAnchorXPosition, 0);
        factionPowerCard->GetObject().SetSiblingIndex(container->GetObject().ChildCount() - 1);
        offset = step;
    }
    for (std::size_t place = _activeCards.size(); place-- > 0; offset += step) {
        Anchor(*_activeCards[place], initialAnchorXPosition, offset);
        for (const Ref<GameplayCardUI>& spare : _pooledCards[place]) Anchor(*spare, initialAnchorXPosition, offset);
    }
}

// The played card stays on its spot to finish dissolving, and becomes the spare of its place.
void CardsUICanvasManagerDesktop::OnGameplayCardPlayed(GameplayCardUI& card) {
    const auto active =
        std::ranges::find(_activeCards, &card, [](const Ref<GameplayCardUI>& held) { return held.Get(); });
    if (active == _activeCards.end()) return;
    _pooledCards[active - _activeCards.begin()].push_back(card);
    *active = {};
}

// With two plays of one place before the first has dissolved, none is free; the one played first is nearly done.
Ref<GameplayCardUI> CardsUICanvasManagerDesktop::TakeSpare(int place) {
    std::vector<Ref<GameplayCardUI>>& spares = _pooledCards.at(place);
    const auto free =
        std::ranges::find_if(spares, [](const Ref<GameplayCardUI>& spare) { return !spare->Dissolving(); });
    const auto taken = free == spares.end() ? spares.begin() : free;
    const Ref<GameplayCardUI> card = *taken;
    spares.erase(taken);
    return card;
}

}  // namespace tandor
