/*
 * Allocates the collections behind stacked states, armed reactions and the action log, and formats
 * a running effect as text.
 */
#include "simulation/model/records/effects.h"

#include "platform/base/text.h"
#include "simulation/model/sim_frame.h"

namespace tandor::sim {

std::string GameplayEffect::ToString() const {
    return Format("Effect: EffectType {0}, InitialFrame {1}, EndFrame {2}, Value {3}", EffectType, InitialFrame,
                  EndFrame, Value);
}

void GameplayEffectData::Initialize(SimFrame& frame) {
    // Only the outer dictionary is allocated here; the one inside each racer's EffectStack is not
    // touched.
    frame.Allocate(botToEffectStackDict);
    frame.Allocate(currentGameplayEffects);
    frame.Allocate(orderedGameplayEffects);
}

void ReactionGameplayEffectsDataContainer::Initialize(SimFrame& frame) {
    frame.Allocate(GameplayEffects);
    FrameCheck = 0;
}

void GameplayEffectLogsDataContainer::Initialize(SimFrame& frame) {
    frame.Allocate(ActionLogDatas);
}

}  // namespace tandor::sim
