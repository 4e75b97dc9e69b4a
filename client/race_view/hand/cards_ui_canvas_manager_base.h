#pragma once

#include "client/race_view/hand/faction_power_gameplay_card_ui.h"
#include "platform/engine/input/key.h"

namespace tandor {

/// The hand of one racer. It learns everything from the simulation's events; where the widgets stand is left to a
/// derived layout.
class CardsUICanvasManagerBase : public ui::Widget {
public:
    /// Its root has a `GameplayCardUI`.
    Template cardUITemplate;
    Ref<FactionPowerGameplayCardUI> factionPowerCard;

    /// One for each place of the hand. A place is empty from a play until the next deal.
    const std::vector<Ref<GameplayCardUI>>& ActiveCards() const { return _activeCards; }

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(WaitForPlayer()); }

    /// Makes the widgets.
    virtual void Init() = 0;
    /// A free widget for an empty place of the hand, counted from 0.
    virtual Ref<GameplayCardUI> TakeSpare(int place) = 0;

    /// Null for a racer without a faction, or a faction without a power.
    const sim::CardData* FindFactionPower() const;
    void ConfigureFactionPower();

    sim::PlayerSlot AssignedPlayer() const { return _assignedPlayer; }
    void SetAssignedPlayer(sim::PlayerSlot player) { _assignedPlayer = player; }

    std::vector<Ref<GameplayCardUI>> _activeCards;
    /// The spectate service is registered: the hand is a watched racer's, and only shows.
    bool _isSpectator = false;
    /// Some hand of the assigned player has been shown.
    bool _handShown = false;

private:
    Routine WaitForPlayer();
    bool TryInit();

    void GameLoaded(const sim::EventGameplayLoaded& event);
    void CardDealt(const sim::EventCardDealt& event);
    void OnCardRemoved(const sim::EventCardRemoved& event);
    void RaceEnded();
    void PlayCardFromInput(Key key);

    void UpdateCardsInHandData(const sim::SimFrame& frame, const sim::Deck& deck);
    void UpdateCardInHandState(const sim::Bot& bot);
    void ShowWhatIsPlayable();

    sim::PlayerSlot _assignedPlayer;
    bool _isInitialized = false;
    /// The pulses that the racer can spend; none while it cannot play.
    std::optional<int> _spendable;
};

}  // namespace tandor
