#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Keeps the cards that wait for a trigger: being overtaken, a fatal hit, or a debuff to throw back.
class ReactionEffectSystem final : public EntitySystem<Bot>,
                                   public ISignalOnReactionGameplayEffectEnabled,
                                   public ISignalOnUpdateReactionGameplayEffect,
                                   public ISignalOnUpdateReactionReflectGameplayEffect {
public:
    void OnInit(SimFrame& frame) override;

    /// Drops the reactions whose time is up.
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
    void OnReactionGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID playerId, CardInfo cardInfo,
                                         EEffectTypeBehavior effectType) override;

    void OnUpdateReactionGameplayEffect(SimFrame& frame, PlayerID playerId, EEffectTypeBehavior effectType) override;
    void OnUpdateReactionReflectGameplayEffect(SimFrame& frame, Bot& bot, EEffectTypeBehavior effectType,
                                               GameplayEffect effect, bool& reflected) override;
};

bool IsReactionArmed(const SimFrame& frame, PlayerSlot player, EEffectTypeBehavior trigger);

}  // namespace tandor::sim
