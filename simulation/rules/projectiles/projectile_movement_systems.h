#pragma once

#include "simulation/model/events.h"
#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Flies straight projectiles along their lanes.
class ProjectileMovementSystem final : public EntitySystem<Projectile> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Projectile& projectile) override;
};

/// Flies homing projectiles along their target's lane, towards it.
class HomingProjectileMovementSystem final : public EntitySystem<HomingProjectile> {
public:
    static constexpr int START_MOVEMENT_DELAY_IN_FRAMES = 5;

    void UpdateEntity(SimFrame& frame, EntityHandle entity, HomingProjectile& homer) override;
};

/// Flies projectiles that now and then step over to the opponent's lane, when that is the next one.
class ChangingLaneProjectileMovementSystem final : public EntitySystem<ChangingLaneProjectile> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, ChangingLaneProjectile& weaver) override;
};

inline void Explode(SimFrame& frame, const Projectile& projectile) {
    frame.Raise<EventProjectileExplode>(projectile);
    frame.Destroy(projectile.EntityRef);
}

}  // namespace tandor::sim
