#pragma once

#include "client/race_view/entities/mobile_entity.h"
#include "client/race_view/entities/projectile_bodies.h"
#include "simulation/model/events.h"

namespace tandor {

/// The base of the projectiles' views, which move only when the simulation says so.
class AProjectile : public MobileEntity {
protected:
    void OnEntityInstantiated(const sim::SimFrame& frame) override;

    virtual void InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) = 0;
    virtual void Move(const sim::SimFrame& frame, const sim::EventProjectilePositionChanged& event);
    virtual void UpdateRotation(const sim::SimFrame& frame, float distance);

    /// Closes as much of the gap as the projectile's speed says, and all of it from a speed of 1.
    void UpdatePosition(const sim::SimFrame& frame, const sim::Projectile& projectile, int lane, float distance);
    void FaceAlongTrack(float distance);
};

/// A projectile that flies along its lane.
class ProjectileDirectional : public AProjectile {
public:
    /// Turned round for a shot to the rear. Optional.
    Ref<Object> particleObject;

protected:
    void InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) override;
    void Launch(const sim::Projectile& projectile, const sim::SimpleAttribute& lane, float distance);
};

/// A projectile that hops from lane to lane.
class ProjectileChangingLane : public ProjectileDirectional {
protected:
    void InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) override;
};

/// A projectile that follows a racer, and turns to it when it is close.
class ProjectileHoming : public AProjectile {
protected:
    void InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) override;
    void UpdateRotation(const sim::SimFrame& frame, float distance) override;
};

/// A projectile that follows a racer, with a body that arcs high above it.
class ProjectileParabolicHoming : public AProjectile {
public:
    Ref<ProjectileParticleParabolicHoming> particlesObject;

protected:
    void InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) override;
    void Move(const sim::SimFrame& frame, const sim::EventProjectilePositionChanged& event) override;
    void OnDestroy() override;
};

}  // namespace tandor
