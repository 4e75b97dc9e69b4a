/*
 * Prepares the singleton containers for armed collision cards, area cards and racer collisions by
 * allocating their collections and clearing their cooldowns.
 */
#include "simulation/model/records/collisions.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

void CollisionGameplayEffectsDataContainer::Initialize(SimFrame& frame) {
    frame.Allocate(GameplayEffects);
    // Since firing waits until after this tick, 0 holds nothing back from tick 1 on.
    FrameCheck = 0;
}

void RayAOEGameplayEffectsDataContainer::Initialize(SimFrame& frame) {
    frame.Allocate(GameplayEffects);
    FrameCheck = 0;
}

void CollisionMovementDataContainer::Initialize(SimFrame& frame) {
    frame.Allocate(MovementCollisionChecks);
    frame.Allocate(MovementCollisionDamageResults);
    frame.Allocate(MovementCollisionSlowResults);
    frame.Allocate(MovementCollisionReturnLaneResults);
    frame.Allocate(MovementCollisionEventTriggers);
    VerticalCollisionFrameCheck = 0;
}

}  // namespace tandor::sim
