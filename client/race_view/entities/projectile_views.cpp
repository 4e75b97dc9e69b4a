/*
 * Turns the simulation's position events into movement of projectile views. At launch each view
 * faces along the track and takes its lane, and afterwards it moves only when an event names its
 * entity. The base class turns the view and then closes part of the gap to the new place;
 * subclasses change the launch, the turning or, for the arcing kind, the whole step. Lanes are
 * offset along the view's own right-hand side, so rotation and position depend on each other.
 */
#include "client/race_view/entities/projectile_views.h"

#include "client/race/race_dispatcher.h"
#include "simulation/rules/projectiles/projectile_factory.h"

namespace tandor {
namespace {

/// In world units.
constexpr float HOMING_LOOK_DISTANCE = 3;

int LaneOf(const sim::SimpleAttribute& lane) {
    return lane.CurrentValue.AsInt();
}

}  // namespace

void AProjectile::OnEntityInstantiated(const sim::SimFrame& frame) {
    InitProjectilePositionAndRotation(frame, Track().DistanceOf(frame.Get<sim::QTransform>(Entity()).Position));
    RaceDispatcher().On<sim::EventProjectilePositionChanged>().Subscribe(
        *this, [this](const sim::EventProjectilePositionChanged& event) {
            // The event is raised for every projectile in the race, so each view picks out its
            // own.
            if (event.EntityRef == Entity()) Move(event.Frame(), event);
        });
}

void AProjectile::Move(const sim::SimFrame& frame, const sim::EventProjectilePositionChanged& event) {
    const float distance = Track().DistanceOf(event.Transform.Position);
    // Turning comes first, because the lane offset in UpdatePosition is measured along the view's
    // right-hand side as it then stands.
    UpdateRotation(frame, distance);
    UpdatePosition(frame, event.Projectile, LaneOf(event.Transform.Lane), distance);
}

void AProjectile::UpdateRotation(const sim::SimFrame&, float distance) {
    FaceAlongTrack(distance);
}

void AProjectile::UpdatePosition(const sim::SimFrame& frame, const sim::Projectile& projectile, int lane,
                                 float distance) {
    const Vec3 next = CalculateNextPosition(lane, distance);
    // The speed serves as a share of the gap for each event: with 4 units to go, a speed of 0.25
    // covers 1.
    GetTransform().SetPosition(Lerp(GetTransform().Position(), next, GetSpeed(frame, projectile).AsFloat()));
}

void AProjectile::FaceAlongTrack(float distance) {
    GetTransform().SetRotation(Track().RaceLine().RotationAt(distance));
}

void ProjectileDirectional::InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) {
    const auto& projectile = frame.Get<sim::Projectile>(Entity());
    Launch(projectile, projectile.StartingLane, distance);
}

void ProjectileDirectional::Launch(const sim::Projectile& projectile, const sim::SimpleAttribute& lane,
                                   float distance) {
    // StartAt needs the final heading, since it sets the lane offset along the view's right.
    FaceAlongTrack(distance);
    StartAt(LaneOf(lane), distance);
    // Only the body is turned. Turning the view would swap its left and right, and so put it in
    // the mirrored lane.
    if (particleObject && projectile.Direction == sim::ProjectileDirection::BACKWARD) {
        particleObject->transform.localRotation *= AngleAxis(180, UP);
    }
}

void ProjectileChangingLane::InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) {
    const auto& hopper = frame.Get<sim::ChangingLaneProjectile>(Entity());
    // Starts from the lane that it is in now, which need not be the one it was fired from.
    Launch(hopper.Projectile, hopper.CurrentLane, distance);
}

void ProjectileHoming::InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) {
    const auto& homing = frame.Get<sim::HomingProjectile>(Entity());
    // The swerve is optional, and without it the body simply stays with the view.
    if (const auto trail = GetObject().GetInChildren<ParticleTrajectoryController>()) {
        trail->ProjectileSetup(homing.PredictedTravelTime.AsFloat());
    }
    FaceAlongTrack(distance);
    StartAt(LaneOf(homing.Projectile.StartingLane), distance);
}

void ProjectileHoming::UpdateRotation(const sim::SimFrame& frame, float distance) {
    const auto* homing = frame.Find<sim::HomingProjectile>(Entity());
    // After the hit, or once its homing data is gone, the projectile keeps its last heading.
    if (!homing || homing->Projectile.TargetHit) return;

    const auto* target = frame.Find<sim::QTransform>(homing->TargetEntityRef);
    // A missing target counts as infinitely far, which leads to the branch that faces along the
    // track. At 100 with the target at 102, the gap of 2 is within the look distance, so the view
    // turns to the target's point on the race line.
    const float targetDistance = target ? Track().DistanceOf(target->Position) : INFINITY;
    if (std::abs(distance - targetDistance) > HOMING_LOOK_DISTANCE) {
        FaceAlongTrack(distance);
    } else {
        GetTransform().LookAt(Track().RaceLine().PointAt(targetDistance));
    }
}

void ProjectileParabolicHoming::InitProjectilePositionAndRotation(const sim::SimFrame& frame, float distance) {
    FaceAlongTrack(distance);
    StartAt(LaneOf(frame.Get<sim::HomingProjectile>(Entity()).Projectile.StartingLane), distance);

    // Freed from the view, the body can trail behind it at its own pace and height. The pose is
    // set afterwards so that it starts where the view is.
    particlesObject->GetObject().SetParent({});
    SetPose(particlesObject->GetTransform(), {GetTransform().Position(), GetTransform().Rotation()});
}

void ProjectileParabolicHoming::Move(const sim::SimFrame& frame, const sim::EventProjectilePositionChanged& event) {
    const float distance = Track().DistanceOf(event.Transform.Position);
    UpdatePosition(frame, event.Projectile, LaneOf(event.Transform.Lane), distance);
    FaceAlongTrack(distance);
    // Comes last, because the body chases the pose that the view has just been given.
    particlesObject->Move(GetTransform(), GetSpeed(frame, event.Projectile).AsFloat(),
                          event.DistanceToTarget.AsFloat());
}

void ProjectileParabolicHoming::OnDestroy() {
    // The body is no longer a child of the view and has to be removed by hand, unless it has
    // already gone.
    if (particlesObject) particlesObject->GetObject().Destroy();
}

}  // namespace tandor
