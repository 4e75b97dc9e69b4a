/*
 * Shows one card and takes it through its life: filled, live, used, dissolved, then filled again.
 * PopulateCardData() makes it live and starts listening for plays. A pointer release or a key only
 * sends a command; the card is used up when the simulation's event comes back with its unique id,
 * after which the hand is told and may reuse the widget. _cardUsed guards this cycle, keeping a
 * live card from being overwritten and a used one from reacting to the pointer. Once _raceFinished
 * is set, a card can be shown but not made live.
 */
#include "client/race_view/hand/gameplay_card_ui.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/content/balancing_manager.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/theme.h"
#include "client/race/game_play_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "platform/base/time.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/ui/pointer/pointers.h"
#include "simulation/model/databases/track_databases.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

bool IsOnTestTrack() {
    const auto balancing = ServiceLocator::Get<BalancingManager>();
    return balancing->GetTrackDetailDatabase()->GetTrackDetails(balancing->Config().Map.Id).Type ==
           sim::ETrackType::Test;
}

}  // namespace

void GameplayCardUI::Setup() {
    WidgetRect = GetBox();
    cardTooltipUI->Deactivate();
    SetActive(false);
    // Setup() can run again on the same widget, as it does for the power when spectating, so the
    // test panel is made just once.
    if (IsOnTestTrack() && !_testCardInfoUIController) {
        _testCardInfoUIController =
            GetObject().AddChild("TestCardInfo", testCardInfoUITemplate)->Get<TestCardInfoUIController>();
        _testCardInfoUIController->Hide();
    }
    Init();
}

void GameplayCardUI::PopulateCardData(const CompoundCardData& spec) {
    // A live card keeps its place until it is played, removed or ended.
    if (!_cardUsed) return;
    // The hand fills every place again at a deal, and after the finish only the card dealt comes back.
    if (_raceFinished && _assignedCard && _assignedCard->UniqueId == spec.UniqueId) return;
    // Read before the assignment below, which would make it false in all cases.
    const bool isFirstCard = !_assignedCard;
    _assignedCard = spec;
    SetActive(true);
    ShowCard(spec.Card);
    // The first card starts disabled until pulses are known, and without the draw sound, since the
    // hand plays one sound for the whole opening.
    if (isFirstCard) DisableCard();
    // After the finish a card still shows what was dealt, but is never live again.
    if (_raceFinished) return;

    _cardUsed = false;
    if (!isFirstCard) ServiceLocator::Get<AudioManager>()->PlayDrawCard();
    RaceDispatcher().On<sim::EventCardPlayed>().Subscribe(*this, &GameplayCardUI::OnCardPlayed);
}

// Shows a card without making it live: there is no sound and no listening for plays, and _cardUsed
// stays as it was.
void GameplayCardUI::ShowAssigned(const CompoundCardData& spec) {
    _assignedCard = spec;
    SetActive(true);
    ShowCard(spec.Card);
}

void GameplayCardUI::ShowCard(const sim::CardData& card) {
    // Both tweens are stopped first, or a dissolve still running would overwrite the values reset
    // below.
    _dissolve.Kill();
    _border.Kill();
    face->material.dissolve = 0;
    face->alpha = 1;
    SetLabelsAlpha(1);
    SetEffectsAlpha(1);
    clickFlash->alpha = 0;
    raycast->blocksPointer = true;

    const Color color = TypeColor();
    frame->SetStyle(theme::Accented(color));
    // The glow starts transparent; AnimateBorder() raises and lowers its alpha under the pointer.
    frame->glow = {color.WithAlpha(0), 24};
    clickFlash->color = color;
    // Without the sprites the background that was shown stays. The headless ghost races so, and says nothing of it.
    const ui::Sprite background = look.background->sprite;
    look.Show(card);
    const auto sprites = ServiceLocator::TryGet<SpriteDatabaseManager>();
    look.background->sprite =
        sprites ? sprites->GetSpriteByIdInCollection(BackgroundId(), "CardsBackgrounds") : background;
    look.background->color = color;
    for (const EffectImageWithSeparator& slot : look.effects) slot.effectImage->color = color;

    cardTooltipUI->Deactivate();
    if (sprites) cardTooltipUI->SetTooltip(card, *sprites, CardInHandIndex);
}

Color GameplayCardUI::TypeColor() const {
    return AccentOf(_assignedCard->Card.CardType);
}

std::string GameplayCardUI::BackgroundId() const {
    return ToText(_assignedCard->Card.TargetingType);
}

void GameplayCardUI::UpdateCardFromPulsePips(int availablePulsePips) {
    // The cost itself is enough: a card that costs 3 is usable with 3 pulses and not with 2.
    if (_assignedCard) SetUsable(availablePulsePips >= _assignedCard->Card.PulseCost);
}

void GameplayCardUI::SetUsable(bool usable) {
    _canUseCard = usable;
    face->material.grey = usable ? 0 : 1;
}

// Nothing changes here until the simulation answers, for it may refuse.
void GameplayCardUI::PlayCard() {
    if (!CanPlay()) return;  // also while it is still fading in
    // The target is the one selected at the moment of play, not when the card was dealt.
    const sim::PlayCardCommand command{_assignedCard->UniqueId,
                                       ServiceLocator::Get<GamePlayService>()->SelectedTargetPlayer()};
    SimRunner::SendCommand(PlayersRefContainer::MainPlayerRef(), command);
    ServiceLocator::Get<AudioManager>()->PlayPickCard();
}

bool GameplayCardUI::IsLiveCard(const sim::EventCardPlayed& event) const {
    // All live cards hear the event, so the unique id picks out the one played. _cardUsed also
    // shuts out cards ended by the race, which stay subscribed.
    return event.PlayerId == PlayersRefContainer::MainPlayerRef() && !_cardUsed &&
           event.PlayedCardInfo.UniqueId == _assignedCard->UniqueId;
}

void GameplayCardUI::OnCardPlayed(const sim::EventCardPlayed& event) {
    if (!IsLiveCard(event)) return;
    // Comes before the hand is told, so the widget is already used and dissolving when it joins
    // the spares. The assigned card is kept, and the analytics call below still reads it.
    RemoveCard();
    OnGameplayCardPlayed.Raise(*this);
    ServiceLocator::Get<AnalyticsManager>()->SendCardUsedEvent(_assignedCard->Card.Id);
}

void GameplayCardUI::RemoveCard() {
    _cardUsed = true;
    DissolveCard(disolveAnimationDuration);
    RaceDispatcher().On<sim::EventCardPlayed>().Unsubscribe(*this);
}

void GameplayCardUI::DisableCardsAtRaceEnd() {
    // Sets _raceFinished as well, which is not cleared here, so a later deal can show a card but
    // not bring it to life.
    _cardUsed = _raceFinished = true;
    DissolveCard(disolveAnimationDurationAtRaceEnd);
}

void GameplayCardUI::DissolveCard(float duration) {
    _dissolve.Kill();
    // A press still being held would otherwise open the tooltip over a dissolving card.
    _waitTillShowTooltipRoutine.Stop();
    cardTooltipUI->Deactivate();

    // The face fades slowly at first while the flash shrinks in strength and grows in size: at 0.5
    // the face has alpha 0.75, and the flash has alpha 0.3 and scale 1.15.
    const auto crumble = [this](float amount) {
        face->material.dissolve = amount;
        face->alpha = 1 - amount * amount;
        clickFlash->alpha = 0.6f * (1 - amount);
        clickFlash->GetTransform().localScale = Vec3(1 + 0.3f * amount);
    };
    // Starts from the present amount, so a card caught while fading in does not jump. The card
    // goes on blocking the pointer until the end.
    _dissolve = tween::Value(*this, face->material.dissolve, 1.0f, duration, crumble)
                    .SetEase(Ease::Linear)
                    .Delay(disolveDelay)
                    .OnComplete({*this, [this] { raycast->blocksPointer = false; }});
}

void GameplayCardUI::MoveBottomUp() {
    _spawningRoutine.Stop();
    // The fade runs beside the slide and has its own length of half a second.
    _spawningRoutine = StartRoutine(Appear(0.5f));

    _moveSequence.Kill();
    const auto settle = [this] {
        _moveSequence = {};
        face->material.dissolve = 0;
    };
    _moveSequence = Sequence(*this)
                        .Then(tween::Slide(*this, TargetPosition, moveAnimationDuration))
                        .InRealTime()
                        .OnComplete({*this, settle});
}

Routine GameplayCardUI::Appear(float duration) {
    const auto show = [this](float dissolve) {
        face->material.dissolve = dissolve;
        SetLabelsAlpha(1 - dissolve);
        SetEffectsAlpha(1 - dissolve);
    };
    // Hides the card at once, before any time has been counted.
    show(1);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // With a duration of 0.5, 0.125 seconds gives dissolve 0.75 and labels at 0.25. The clamp
        // keeps a long last frame from going below 0.
        show(1 - std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame();
    }
}

void GameplayCardUI::SetLabelsAlpha(float alpha) {
    look.pulseCost->alpha = look.title->alpha = alpha;
    // The disc behind the cost is its parent object, which may have no graphic.
    if (const Ref<ui::Graphic> disc = look.pulseCost->GetObject().Parent()->Get<ui::Graphic>()) disc->alpha = alpha;
}

void GameplayCardUI::SetEffectsAlpha(float alpha) {
    for (const EffectImageWithSeparator& slot : look.effects) {
        if (slot.separator) slot.separator->alpha = alpha;
        if (slot.effectImage) slot.effectImage->alpha = alpha;
    }
}

void GameplayCardUI::OnPointerEnter(const ui::PointerEvent&) {
    if (_cardUsed) return;
    AnimateBorder(1);
    if (_testCardInfoUIController) _testCardInfoUIController->Show(_assignedCard->Card);
}

void GameplayCardUI::OnPointerExit(const ui::PointerEvent&) {
    if (_cardUsed) return;
    cardTooltipUI->Deactivate();
    AnimateBorder(0);
    if (_testCardInfoUIController) _testCardInfoUIController->Hide();
}

void GameplayCardUI::OnPointerDown(const ui::PointerEvent&) {
    _waitTillShowTooltipRoutine.Stop();
    if (!_cardUsed) _waitTillShowTooltipRoutine = StartRoutine(WaitTillShowTooltip());
}

void GameplayCardUI::OnPointerUp(const ui::PointerEvent&) {
    _waitTillShowTooltipRoutine.Stop();
    // An open tooltip means that the press was a hold to read the card, so the release closes it
    // and plays nothing.
    if (cardTooltipUI->IsOpen()) return cardTooltipUI->Deactivate();
    PlayCard();
    if (_testCardInfoUIController) _testCardInfoUIController->Hide();
}

Routine GameplayCardUI::WaitTillShowTooltip() {
    co_await Delay(pressingTimeToShowTooltip);
    // The pointer may have left the card during the wait, and then no tooltip opens.
    if (ui::Pointers::IsHovering(GetObject())) cardTooltipUI->Activate();
}

void GameplayCardUI::AnimateBorder(float strength) {
    _border.Kill();
    // Starts from the current alpha, so leaving halfway through fades back from there without a
    // jump.
    _border = tween::To(*frame, frame->glow.color.a, strength, selectAnimationDuration);
}

}  // namespace tandor
