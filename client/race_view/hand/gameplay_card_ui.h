#pragma once

#include <optional>
#include <vector>

#include "client/competition_view/card_views/card_look.h"
#include "client/race/ai/compound_card_data.h"
#include "client/race_view/hand/tooltip/card_tooltip_ui.h"
#include "client/race_view/hand/tooltip/test_card_info_ui_controller.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/pointer/pointer_handler.h"

namespace tandor {

namespace sim {
struct EventCardPlayed;
}

/// One card of the hand. Releasing it asks the simulation to play it, and it dissolves once that has happened.
class GameplayCardUI : public ui::Widget, public ui::PointerHandler {
public:
    /// Covers the whole card; the pointer passes through while it does not block.
    Ref<ui::Group> raycast;
    /// All that greys and dissolves.
    Ref<ui::Group> face;
    Ref<ui::Shape> frame, clickFlash;
    CardFace look;
    Ref<CardTooltipUI> cardTooltipUI;
    /// Its root has a `TestCardInfoUIController`.
    Template testCardInfoUITemplate;

    // Seconds.
    float pressingTimeToShowTooltip = 1;
    float selectAnimationDuration = 0.12f;
    float disolveAnimationDuration = 0.35f;
    float disolveAnimationDurationAtRaceEnd = 1;
    float disolveDelay = 0.05f;
    float moveAnimationDuration = 0.5f;

    /// Where the card comes to rest when it moves in, as an anchored position.
    Vec2 TargetPosition{0, 0};
    /// Its own box, taken at `Setup`.
    Ref<ui::Box> WidgetRect;

    /// Its place in the hand, counted from 1.
    int CardInHandIndex = -1;
    /// The simulation has played its card.
    Event<GameplayCardUI&> OnGameplayCardPlayed;

    const std::optional<CompoundCardData>& AssignedCard() const { return _assignedCard; }
    /// It holds no live card.
    bool CardUsed() const { return _cardUsed; }
    bool CanPlay() const { return !_cardUsed && _canUseCard && !Dissolving() && !Spawning(); }
    bool Dissolving() const { return _dissolve.IsPlaying(); }
    /// It is fading in, and cannot be played yet.
    bool Spawning() const { return _spawningRoutine.IsRunning(); }

    /// Hides it until its first card.
    void Setup();
    /// Ignored while it holds a live card.
    virtual void PopulateCardData(const CompoundCardData& spec);
    virtual void UpdateCardFromPulsePips(int availablePulsePips);
    void DisableCard() { SetUsable(false); }
    virtual void PlayCard();
    /// The card has left the hand without being played.
    void RemoveCard();
    void DisableCardsAtRaceEnd();

    /// Fades the card in and slides it to `TargetPosition`, for a layout that brings its cards in rather than placing
    /// them.
    void MoveBottomUp();
    void AssignTargetPosition(Vec3 position) { TargetPosition = {position.x, position.y}; }
    void SetAnchoredPosition(Vec2 position) { GetBox().position = position; }
    /// Of the effect icons and their separators.
    void SetEffectsAlpha(float alpha);

    void OnPointerEnter(const ui::PointerEvent&) override;
    void OnPointerExit(const ui::PointerEvent&) override;
    void OnPointerDown(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;

protected:
    virtual void Init() {}
    virtual void OnCardPlayed(const sim::EventCardPlayed& event);
    virtual Color TypeColor() const;
    /// In the collection "CardsBackgrounds".
    virtual std::string BackgroundId() const;

    /// Shows the card without making it live.
    void ShowAssigned(const CompoundCardData& spec);
    /// Lets the next population take its card.
    void FreeCard() { _cardUsed = true; }
    void StopTooltipTimer() { _waitTillShowTooltipRoutine.Stop(); }

private:
    bool IsLiveCard(const sim::EventCardPlayed& event) const;
    void ShowCard(const sim::CardData& card);
    void SetUsable(bool usable);
    void DissolveCard(float duration);
    void AnimateBorder(float strength);
    Routine WaitTillShowTooltip();
    Routine Appear(float duration);
    /// The alpha of the cost, its disc and the name.
    void SetLabelsAlpha(float alpha);

    std::optional<CompoundCardData> _assignedCard;
    bool _cardUsed = true;
    bool _canUseCard = false;
    bool _raceFinished = false;
    Tween _dissolve, _border;
    RoutineHandle _waitTillShowTooltipRoutine, _spawningRoutine;
    Tween _moveSequence;
    Ref<TestCardInfoUIController> _testCardInfoUIController;
};

}  // namespace tandor
