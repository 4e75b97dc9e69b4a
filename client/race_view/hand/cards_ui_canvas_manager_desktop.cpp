/*
 * Lays the hand out as a row from right to left and gives each place two widgets, one to show and
 * one to spare. A play moves the shown widget to the spares of its place, and the next deal takes
 * back one that has finished dissolving. When spectating, the row also follows the camera: a
 * change of racer reassigns the hand, refills the cards from that racer's deck, then sets up the
 * power and lays the row out again, since its width and offsets depend on whether there is a
 * power.
 */
#include "client/race_view/hand/cards_ui_canvas_manager_desktop.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/running/photon_quantum_helper.h"
#include "client/race_view/spectator/spectated_camera.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "simulation/model/databases/card_database.h"
#include "simulation/model/databases/game_constants_database.h"
#include "simulation/model/sim_frame.h"
#include "simulation/rules/cards/deck_rules.h"

namespace tandor {
namespace {

// Equal anchors pin the card to one point of the container's width instead of stretching it; the
// offset then moves it left.
void AnchorCard(GameplayCardUI& card, float anchorX, float offset) {
    ui::Box& box = card.GetBox();
    box.anchorMin.x = box.anchorMax.x = anchorX;
    box.position = {-offset, 0};
}

int DealtCardsCount() {
    return ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase()->DEAL_CARDS_COUNT;
}

}  // namespace

void CardsUICanvasManagerDesktop::Init() {
    // Comes first because the layout below reads _hasFactionPower.
    SetUpFactionPower();
    const int count = DealtCardsCount();
    for (int place = 1; place <= count; ++place) _activeCards.push_back(MakeCard(place));
    // Places are numbered from 1 on the widgets but from 0 in both lists. With four places this
    // makes eight widgets in all.
    for (int place = 1; place <= count; ++place) _pooledCards.push_back({MakeCard(place)});
    SetCardsInitialPositions();
    if (_isSpectator) StartRoutine(WaitSpectatorInitialization());
}

// The row is as wide as its cards, the power included when the racer has one.
void CardsUICanvasManagerDesktop::SetUpFactionPower() {
    _hasFactionPower = FindFactionPower() != nullptr;
    factionPowerCard->GetObject().SetActive(_hasFactionPower);
    // Setup() hides the card, so it has to come before ConfigureFactionPower(), which fills and
    // shows it.
    if (_hasFactionPower) factionPowerCard->Setup();
    // With four cards and the default 142.5 per card, the row is 712.5 wide with a power and 570
    // without.
    container->width = widthPerCard * static_cast<float>(DealtCardsCount() + (_hasFactionPower ? 1 : 0));
}

Ref<GameplayCardUI> CardsUICanvasManagerDesktop::MakeCard(int cardInHandIndex) {
    const Template& build = _isSpectator ? spectatorCardUITemplate : cardUITemplate;
    const auto card = container->GetObject().AddChild(Format("Card {0}", cardInHandIndex), build);
    const auto widget = card->Get<GameplayCardUI>();
    widget->Setup();
    widget->CardInHandIndex = cardInHandIndex;
    widget->OnGameplayCardPlayed.Subscribe(*this, &CardsUICanvasManagerDesktop::OnGameplayCardPlayed);
    return widget;
}

void CardsUICanvasManagerDesktop::SetCardsInitialPositions() {
    // Needs at least one card in the row. A card without a set width counts as 0, which leaves
    // just the gap.
    const float step = _activeCards.front()->GetBox().width.value_or(0) + distanceBetweenCards;
    float offset = 0;
    if (_hasFactionPower) {
        AnchorCard(*factionPowerCard, initialAnchorXPosition, 0);
        // Last among the children, as it stands rightmost in the row.
        factionPowerCard->GetObject().SetSiblingIndex(container->GetObject().ChildCount() - 1);
        offset = step;
    }
    // Runs from the last place to the first; testing before the decrement keeps the unsigned index
    // from wrapping below 0. With cards 150 wide and a gap of 50, the power is at 0 and four
    // places stand 200, 400, 600 and 800 to its left; without a power they start at 0.
    for (std::size_t place = _activeCards.size(); place-- > 0; offset += step) {
        AnchorCard(*_activeCards[place], initialAnchorXPosition, offset);
        for (const Ref<GameplayCardUI>& spare : _pooledCards[place]) AnchorCard(*spare, initialAnchorXPosition, offset);
    }
}

// The played card stays on its spot to finish dissolving, and becomes the spare of its place.
void CardsUICanvasManagerDesktop::OnGameplayCardPlayed(GameplayCardUI& card) {
    const auto active =
        std::ranges::find(_activeCards, &card, [](const Ref<GameplayCardUI>& held) { return held.Get(); });
    if (active == _activeCards.end()) return;
    // Added at the end, so the spares stay in the order of play, which TakeSpare() relies on when
    // none is free.
    _pooledCards[active - _activeCards.begin()].push_back(card);
    *active = {};
}

// With two plays of one place before the first has dissolved, none is free; the one played first is nearly done.
Ref<GameplayCardUI> CardsUICanvasManagerDesktop::TakeSpare(int place) {
    std::vector<Ref<GameplayCardUI>>& spares = _pooledCards.at(place);
    const auto free =
        std::ranges::find_if(spares, [](const Ref<GameplayCardUI>& spare) { return !spare->Dissolving(); });
    // An empty place has given its widget to this list, so there is at least one to take. With A
    // still dissolving and B free, B is taken; with both dissolving, A, the earlier.
    const auto taken = free == spares.end() ? spares.begin() : free;
    // Copied out first, since the erase makes the iterator invalid.
    const Ref<GameplayCardUI> card = *taken;
    spares.erase(taken);
    return card;
}

}  // namespace tandor

namespace tandor {

Routine CardsUICanvasManagerDesktop::WaitSpectatorInitialization() {
    // The camera may appear after the hand is made, so subscribing has to wait for it.
    co_await WaitUntil([] { return static_cast<bool>(SpectatedCamera()); });
    SpectatedCamera()->EvtChangeBotCameraView.Subscribe(*this, &CardsUICanvasManagerDesktop::OnSpectatorChangedTarget);
}

void CardsUICanvasManagerDesktop::OnSpectatorChangedTarget(sim::PlayerSlot player, BotView&) {
    // A spectator who came late heard no opening hand, so the first racer followed is shown all the same.
    if (player == AssignedPlayer() && _handShown) return;
    // Set before the deck is looked up, so later events are matched to the new racer even if no
    // deck is found; FindFactionPower() reads it as well.
    SetAssignedPlayer(player);
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    const sim::Deck* deck = frame ? sim::FindDeck(*frame, player) : nullptr;
    if (!deck) return;

    ShowSpectatedHand(*frame, *deck);
    SetUpFactionPower();
    ConfigureFactionPower();
    SetCardsInitialPositions();
    _handShown = true;
}

// Each card shows the new racer's card of its place; a place that this racer has empty shows nothing.
void CardsUICanvasManagerDesktop::ShowSpectatedHand(const sim::SimFrame& frame, const sim::Deck& deck) {
    const sim::CardDatabase& cards = *ServiceLocator::Get<BalancingManager>()->GetCardDatabase();
    const auto hand = frame.Resolve(deck.cardsInHand);
    for (int place = 0; place < std::ssize(_activeCards); ++place) {
        // A place emptied by a play has no widget until a deal takes a spare for it.
        if (!_activeCards[place]) continue;
        // The racer's hand may have fewer places than the row.
        const sim::CardInfo* held = place < hand.size() ? &hand[place] : nullptr;
        const sim::CardData* card = held && held->UniqueId > 0 ? cards.GetCardData(held->CardId) : nullptr;
        if (card)
            _activeCards[place]->PopulateCardData({held->UniqueId, *card});
        else
            _activeCards[place]->SetActive(false);
    }
}

}  // namespace tandor
