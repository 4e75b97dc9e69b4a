/*
 * Moves the three kinds of projectile by one tick and reports each new place with an event.
 * Straight and lane-changing ones share FlyStraight; the latter may first step sideways when their
 * timer is ready. Homing ones copy their target's lane and close in along the track. Position is
 * the place on the lap and wraps, while TotalPosition is the running distance, so both have to
 * move together.
 */
#include "simulation/rules/projectiles/projectile_movement_systems.h"

#include "simulation/model/events.h"
#include "simulation/rules/projectiles/projectile_factory.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

/// In track units. Any closer, and the opponent could not dodge a step.
constexpr int NO_STEERING_DISTANCE = 2;

/// The previous position stays at the launch, so the whole flight so far counts as crossed.
void FlyStraight(SimFrame& frame, const Projectile& projectile) {
    QTransform& transform = frame.Get<QTransform>(projectile.EntityRef);
    const bool backward = projectile.Direction >= ProjectileDirection::BACKWARD;
    const Fixed step = backward ? -GetSpeed(frame, projectile) : GetSpeed(frame, projectile);
    transform.Position.CurrentValue += step;
    transform.TotalPosition.CurrentValue += step;
    // A backward flight over the start line goes on from the lap's end: with a lap of 200, 0.3
    // less a step of 0.5 becomes 199.8. The previous position is moved to 200 as well, or nearly
    // the whole lap would count as crossed.
    if (backward && transform.Position.CurrentValue < 0) {
        transform.Position.CurrentValue += transform.Position.MaxValue;
        transform.PreviousPosition.CurrentValue = transform.Position.MaxValue;
    }
    if (backward && transform.TotalPosition.CurrentValue < 0) Explode(frame, projectile);
    frame.Raise<EventProjectilePositionChanged>(projectile.EntityRef, projectile, transform, Fixed());
}

void SteerTowards(QTransform& transform, const QTransform& racer) {
    if (Abs(racer.Position.CurrentValue - transform.Position.CurrentValue) < NO_STEERING_DISTANCE) return;

    // Only a gap of exactly one lane is closed. From lane 0 to a racer on lane 2 nothing happens
    // until the racer comes nearer.
    const Fixed lanesToGo = racer.Lane.CurrentValue - transform.Lane.CurrentValue;
    if (lanesToGo == -1) transform.Lane.Remove(1);
    if (lanesToGo == 1) transform.Lane.Add(1);
}

/// Returns the distance that is left.
Fixed CloseIn(SimFrame& frame, const Projectile& projectile, QTransform& transform, const QTransform& target) {
    Fixed& position = transform.Position.CurrentValue;
    const Fixed lap = transform.Position.MaxValue;
    // Total positions tell who is ahead even when the two are on different laps; a level target is
    // approached forward.
    if (target.TotalPosition.CurrentValue >= transform.TotalPosition.CurrentValue) {
        transform.AddPosition(GetSpeed(frame, projectile));
        if (position > lap) position -= lap;
        return target.Position.CurrentValue - position;
    }

    transform.AddPosition(-GetSpeed(frame, projectile));
    if (position < 0) position += lap;
    if (transform.TotalPosition.CurrentValue < 0) Explode(frame, projectile);
    const Fixed distance = position - target.Position.CurrentValue;
    // Corrects for the start line lying between them: with a lap of 200, a projectile at 5 and a
    // target at 195 give -190, so 10 is left.
    return distance < 0 ? distance + target.Position.MaxValue : distance;
}

}  // namespace

void ProjectileMovementSystem::UpdateEntity(SimFrame& frame, EntityHandle, Projectile& projectile) {
    FlyStraight(frame, projectile);
}

void HomingProjectileMovementSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, HomingProjectile& homer) {
    const Projectile& projectile = homer.Projectile;
    const QTransform* target = frame.Find<QTransform>(homer.TargetEntityRef);
    // Launched at frame 100, a homer first moves at 105. GetSpeed counts from the launch all the
    // same, so it starts with five ticks of acceleration behind it. Without a target it stays put,
    // and the collision system explodes it.
    if (!target || frame.Number() - projectile.StartFrame < START_MOVEMENT_DELAY_IN_FRAMES) return;

    QTransform& transform = frame.Get<QTransform>(entity);
    transform.Lane.CurrentValue = target->Lane.CurrentValue;
    // After a hit the projectile sticks to its target until its marked frame comes, and reports a
    // distance of 0.
    if (projectile.TargetHit) transform.Position.CurrentValue = target->Position.CurrentValue;
    const Fixed distanceToTarget = projectile.TargetHit ? Fixed() : CloseIn(frame, projectile, transform, *target);
    frame.Raise<EventProjectilePositionChanged>(entity, projectile, transform, distanceToTarget);
}

void ChangingLaneProjectileMovementSystem::UpdateEntity(SimFrame& frame, EntityHandle entity,
                                                        ChangingLaneProjectile& weaver) {
    if (weaver.Timer.IsReady(frame)) {
        if (const Bot* opponent = FindOpponent(frame, weaver.Projectile.OwnerPlayerId)) {
            SteerTowards(frame.Get<QTransform>(entity), opponent->GetTransform(frame));
        }
        // Reset even when there was no opponent or no step, so the next try waits for the full
        // interval.
        weaver.Timer.Reset(frame);
    }
    // Flying comes after steering so that the position event already carries the new lane.
    FlyStraight(frame, weaver.Projectile);
}

}  // namespace tandor::sim
