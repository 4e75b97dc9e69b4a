#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Lets a racer pay health for a burst of speed, once in a cooldown.
class CoreBoostSystem final : public EntitySystem<Bot> {
public:
    bool StartEnabled() const override { return false; }
    void OnInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
};

/// What the boost is for one racer. The cooldown counts from the start of the boost.
struct CoreBoostTuning {
    Fixed durationSeconds;
    Fixed cooldownSeconds;
    Fixed speed;
    Fixed healthCost;
};

/// The Styler faction has a boost of its own.
CoreBoostTuning GetCoreBoostTuning(const SimFrame& frame, const Bot& bot);
bool HasEnoughHealthToActivate(const SimFrame& frame, const Bot& bot);
bool IsPlayerUnderCooldown(const SimFrame& frame, PlayerSlot player);

/// 0 for a player who has not boosted yet.
int GetEndCooldownFrame(const SimFrame& frame, PlayerSlot player);

}  // namespace tandor::sim
