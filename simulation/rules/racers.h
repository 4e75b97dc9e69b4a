#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// A race is for two, although a session has room for more.
constexpr int RACER_COUNT = 2;

/// Null when the player has no racer.
const Bot* FindBot(const SimFrame& frame, PlayerSlot player);
Bot* FindBot(SimFrame& frame, PlayerSlot player);

/// Throws `SimError` when the player has no racer.
Bot& GetBot(SimFrame& frame, PlayerSlot player);

/// Null until the other player has joined.
const Bot* FindOpponent(const SimFrame& frame, PlayerSlot player);
Bot* FindOpponent(SimFrame& frame, PlayerSlot player);

/// Null while there is no racer.
const Bot* FindLeader(const SimFrame& frame);

}  // namespace tandor::sim
