#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Checks and carries out a player's commands for cards, the faction power and steering, and deals replacements.
class PlayCardSystem final : public EntitySystem<Bot, Deck> {
public:
    void OnInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot, Deck& deck) override;
};

/// Whether the cooldown of the player's faction power is over.
bool CanUseFactionPower(const SimFrame& frame, PlayerSlot player);

}  // namespace tandor::sim
