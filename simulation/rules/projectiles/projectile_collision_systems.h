#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

// A projectile that touches something is marked, flies on for a few ticks, and only then takes effect. One that
// knocks out an obstacle, a trap or an enemy projectile leaves a flame on its lane.

/// Resolves straight projectiles, which explode when their time is up.
class ProjectileCollisionSystem final : public EntitySystem<Projectile> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Projectile& projectile) override;
};

/// Resolves homing projectiles, which touch nothing but their target and have all the time they need.
class HomingProjectileCollisionSystem final : public EntitySystem<HomingProjectile> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, HomingProjectile& homer) override;
};

/// Resolves lane-changing projectiles, which vanish quietly when their time is up.
class ChangingLaneProjectileCollisionSystem final : public EntitySystem<ChangingLaneProjectile> {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, ChangingLaneProjectile& weaver) override;
};

}  // namespace tandor::sim
