#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

// Slows, stuns and burns, and what stops them: a burn block, a debuff shield, or a reaction that throws them back.
void SpeedDown(SimFrame& frame, GameplayEffect& effect, Bot& bot);
void ApplyStun(SimFrame& frame, GameplayEffect& effect, Bot& bot);
void RemoveStun(SimFrame& frame, GameplayEffect& effect, Bot& bot);

/// Deals the effect's value once a second, and once more on its last tick.
void ApplyBurn(SimFrame& frame, GameplayEffect& effect, Bot& bot);

/// Puts out the racer's burns for one charge, and keeps the rest for later ones.
void ApplyBurnBlock(SimFrame& frame, const GameplayEffect& effect, Bot& bot);
void ApplyDebuffShield(SimFrame& frame, const GameplayEffect& effect, Bot& bot);
void TakeDebuffShieldCharge(SimFrame& frame, Bot& bot);

}  // namespace tandor::sim
