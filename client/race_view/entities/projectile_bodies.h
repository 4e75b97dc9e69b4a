#pragma once

#include "platform/engine/animation/particles/particle_system.h"

// What takes the visible part of a homing projectile off the race line, and brings it back for the hit.

namespace tandor {

/// A body that climbs while its target is far, and dives as it closes in.
class ProjectileParticleParabolicHoming : public Component {
public:
    float maxHeight = 10;
    float yAxisInLerpingSpeed = 0.5f;
    float yAxisOutLerpingSpeed = 3;
    float yAxisErrorOffset = 1;

    /// `distance` is what the projectile has left to fly.
    void Move(const Transform& projectile, float speed, float distance);

private:
    float _currentHeight = 0;
};

/// Lets the first particle of its object's system roam for most of a flight, and then draws it back.
class ParticleTrajectoryController : public Component {
public:
    /// The share of the flight for which it roams.
    float percentage = 0.7f;
    /// By this share the particle outlives the flight.
    float offset = 0.5f;
    Vec3 finalPosition{0};
    /// A sibling of the system that goes wherever the particle does. Optional.
    Ref<Object> rider;

    void ProjectileSetup(float predictedTravelSeconds);

protected:
    void OnLateUpdate() override;

private:
    Routine BackToOrigin(float travelSeconds);
    Particle* FirstParticle() const;

    Ref<ParticleSystem> _particles;
};

}  // namespace tandor
