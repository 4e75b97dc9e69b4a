#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Ends a steal when the thief plays the card, or takes the card back when time is up.
class StealCardSystem final : public EntitySystem<StealingSystemData>, public ISignalOnCardBehaviorDestroyed {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, StealingSystemData& steal) override;
    void OnCardBehaviorDestroyed(SimFrame& frame, PlayerID playerId, CardInfo cardInfo, bool timedOut) override;

    /// The first other player in the race, or none.
    static PlayerID GetEnemyPlayerId(const SimFrame& frame, PlayerSlot player);
};

/// Moves a random card from the target's draw pile to the front of the owner's, for as long as the effect lasts.
void StealCard(SimFrame& frame, const GameplayEffect& effect);

}  // namespace tandor::sim
