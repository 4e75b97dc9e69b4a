/*
 * Moves the visible body of a homing projectile apart from its view. One component works out a
 * height from the distance left, and the other lets a particle roam, then steers it home while a
 * rider copies its position.
 */
#include "client/race_view/entities/projectile_bodies.h"

#include <algorithm>

#include "client/race_view/track/race_path.h"
#include "platform/base/time.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void ProjectileParticleParabolicHoming::Move(const Transform& projectile, float speed, float distance) {
    const float rate = distance <= maxHeight ? yAxisOutLerpingSpeed : yAxisInLerpingSpeed;
    // With the default fields, 30 units left aim at 29 and climb slowly until the clamp holds at
    // 10. With 6 left the aim is 5, at the faster rate. From 1 unit down the aim is zero or less,
    // so the body sinks to the line for the hit.
    _currentHeight =
        std::clamp(Lerp(_currentHeight, distance - yAxisErrorOffset, rate * Time::Delta()), 0.f, maxHeight);
    SetPose(GetTransform(), {Lerp(GetTransform().Position(), projectile.Position() + UP * _currentHeight, speed),
                             projectile.Rotation()});
}

void ParticleTrajectoryController::ProjectileSetup(float predictedTravelSeconds) {
    _particles = GetObject().Get<ParticleSystem>();
    // A flight of 2 seconds gives a lifetime of 3, so the particle is not gone before it is back.
    _particles->style.lifetime = predictedTravelSeconds * (1 + offset);
    StartRoutine(BackToOrigin(predictedTravelSeconds));
}

Routine ParticleTrajectoryController::BackToOrigin(float travelSeconds) {
    // A flight of 2 seconds leaves 1.4 for roaming and 0.6 for the return.
    co_await Delay(travelSeconds * percentage);
    if (!FirstParticle()) co_return;

    FirstParticle()->velocity = Vec3(0);
    const Vec3 start = FirstParticle()->position;
    const float remaining = travelSeconds * (1 - percentage);
    // The particle is fetched anew at each step, since it can expire or move in memory between
    // frames.
    for (float elapsed = 0; elapsed <= remaining && FirstParticle(); elapsed += Time::Delta()) {
        FirstParticle()->position = Lerp(start, finalPosition, elapsed / remaining);
        co_await NextFrame();
    }
}

void ParticleTrajectoryController::OnLateUpdate() {
    if (rider) rider->transform.localPosition = FirstParticle() ? FirstParticle()->position : finalPosition;
}

Particle* ParticleTrajectoryController::FirstParticle() const {
    return _particles && !_particles->Particles().empty() ? &_particles->EditParticles().front() : nullptr;
}

}  // namespace tandor
