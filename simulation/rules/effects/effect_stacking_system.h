#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Keeps a racer stunned until the last of its overlapping stuns is over. Each further one adds only a share of its
/// time.
class EffectStackingSystem final : public EntitySystem<Bot>,
                                   public ISignalAddStackingEffect,
                                   public ISignalRemoveStackingEffect {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
    void AddStackingEffect(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) override;
    void RemoveStackingEffect(SimFrame& frame, EEffectTypeBehavior effectType, Bot& targetBot) override;
};

}  // namespace tandor::sim
