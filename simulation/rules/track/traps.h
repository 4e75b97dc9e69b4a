#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Springs a trap on every racer that touches it, its owner included, and clears away traps that are spent or old.
class TrapCollisionSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

/// Lays a card's trap just behind its player, or for a deploy-ahead card in front of the opponent.
void CreateTraps(SimFrame& frame, const Bot& bot, const CardData& card, const CardInfo& cardInfo);
void CreateTrapAtPosition(SimFrame& frame, PlayerID owner, Fixed position, int lane, const CardData& card,
                          const CardInfo& cardInfo);

}  // namespace tandor::sim
