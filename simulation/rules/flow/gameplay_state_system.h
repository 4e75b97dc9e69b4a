#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Carries the race from waiting for the players, through the countdown, to its end.
class GameplayStateSystem final : public SimSystem, public ISignalOnPlayerDataSet {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;

    /// Creates the player's racer, unless the race is full.
    void OnPlayerDataSet(SimFrame& frame, PlayerSlot player) override;
};

void SetGameplayState(GameplayState& race, EGameplayState newState);

/// The deck of that player, the last one if there were several; null when there is none.
const Deck* GetPlayerDeck(const SimFrame& frame, PlayerSlot deckOwner);

/// True from the countdown to the end of the match. Steering makes effects that only the match uses up, so at any other
/// time they would pile up until the frame is full.
bool AcceptsSteering(const SimFrame& frame);

/// Raises `EventRaceTimerTick` once a second, for a mode that wants a clock; the ordinary race has none.
void UpdateRaceTimer(SimFrame& frame);

}  // namespace tandor::sim
