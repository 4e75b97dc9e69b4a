#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Queues the deal that replaces a card. It comes half a second later, and as long after the player's previous one.
void AddQueue(SimFrame& frame, PlayerID player, int playedUniqueId);

/// Makes the player's oldest queued deal if it is due.
void DealIfDue(SimFrame& frame, const Deck& deck);

}  // namespace tandor::sim
