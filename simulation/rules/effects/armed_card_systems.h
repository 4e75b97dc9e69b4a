#pragma once

#include <string_view>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Logs, under the name of what is being done, how many cards each racer has armed and which.
void DebugRuntimeEffects(const SimFrame& frame, FrameList<RunningEffectData> runningEffects,
                         std::string_view operation);

/// Fires a racer's contact cards when it runs into the back of the other.
class GameplayEffectCollisionSystem final : public EntitySystem<Bot>, public ISignalOnCollisionGameplayEffectEnabled {
public:
    void OnInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
    void OnCollisionGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID& playerId,
                                          CardInfo cardInfo) override;
};

/// Fires a racer's area cards when the other is inside the ray or the cone in front of it.
class GameplayEffectAoERaySystem final : public EntitySystem<Bot>, public ISignalOnAoERayGameplayEffectEnabled {
public:
    void OnInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
    void OnAoERayGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID& playerId, CardInfo cardInfo) override;
};

}  // namespace tandor::sim
