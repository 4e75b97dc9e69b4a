/*
 * Creates projectile entities from their card's prototype and answers questions about projectiles
 * in flight. The three creators share one path: build the entity, let Launch place it and return
 * the filled common data, add what their own kind needs, and raise the creation event last so that
 * listeners see complete values. GetSpeed derives the speed from the launch frame, so no speed has
 * to be stored or updated.
 */
#include "simulation/rules/projectiles/projectile_factory.h"

#include <limits>

#include "simulation/model/events.h"

namespace tandor::sim {
namespace {

constexpr Fixed LAUNCH_SPEED = 0.75_fx;
constexpr int ACCELERATION_TICKS = AccelerationTicks(SimFrame::UpdateFPS);

// These path pieces must match the ones under which AddProjectile registers the prototype, and the
// card's behaviour type must be one that gets a projectile there.
EntityHandle CreateFromTemplate(SimFrame& frame, const CardData& card) {
    return frame.Create({ProjectileFactory::ENTITY_PROTOTYPE_ROOT, ProjectileFactory::PROJECTILES_FOLDER, card.Id,
                         ProjectileFactory::PROJECTILE_PROTOTYPE_SUFIX, ProjectileFactory::ENITY_PROTOTYPE_SUFIX});
}

Projectile Launch(SimFrame& frame, EntityHandle entity, const Bot& shooter, const CardInfo& cardInfo,
                  const CardData& card, std::uint8_t direction) {
    const QTransform& from = shooter.GetTransform(frame);
    const Fixed lane = from.Lane.CurrentValue;
    frame.Get<QTransform>(entity).Initialize(frame, entity, from.Position.CurrentValue.AsInt(),
                                             from.TotalPosition.CurrentValue.AsInt(), lane.AsInt(), frame.Constants());
    // A negative DestroyEventFrame marks the projectile as still searching for contacts. A card
    // lifetime of 0 means no time limit, expressed as the largest int, which the expiry test will
    // not reach in practice.
    return {.Direction = direction,
            .DestroyEventFrame = -1,
            .EndFrame =
                card.LifetimeDuration == 0 ? std::numeric_limits<int>::max() : frame.Number() + card.LifetimeDuration,
            .StartFrame = frame.Number(),
            .OwnerPlayerId = shooter.PlayerId,
            .EntityRef = entity,
            .MaxSpeed = card.ProjectileMaxSpeed,
            .CardInfo = cardInfo,
            .StartingLane = {.BaseValue = lane, .CurrentValue = lane, .MaxValue = 2}};
}

/// A rough guess in seconds, for the attack warning. `lead` is how far the shooter is ahead of its target.
Fixed PredictTravelTime(Fixed lead, Fixed projectileSpeed, Fixed shooterSpeed) {
    // With the target behind, the two approach each other, so their speeds add up: a lead of 60
    // with both speeds at 0.5 gives 60 / 60 = 1.
    if (lead > 0) return lead / ((shooterSpeed + projectileSpeed) * 60);
    // Otherwise the time to the target's present place is stretched by the ground covered
    // meanwhile. A lead of -30, projectile speed 1 and shooter speed 0.5 give 1 + 1 * 15 / 30 =
    // 1.5; a lead of 0 gives 0.
    const Fixed toReachItsPlace = -lead / (projectileSpeed * 30);
    return toReachItsPlace + toReachItsPlace * (shooterSpeed * 30) / (projectileSpeed * 30);
}

}  // namespace

void ProjectileFactory::CreateProjectile(SimFrame& frame, const Bot& bot, const CardInfo& cardInfo,
                                         const CardData& card, std::uint8_t direction) {
    const EntityHandle entity = CreateFromTemplate(frame, card);
    Projectile& projectile = frame.Get<Projectile>(entity);
    projectile = Launch(frame, entity, bot, cardInfo, card, direction);
    frame.Raise<EventProjectileCreated>(projectile);
}

void ProjectileFactory::CreateChangingLanesProjectile(SimFrame& frame, const Bot& bot, const CardInfo& cardInfo,
                                                      const CardData& card, std::uint8_t direction) {
    const EntityHandle entity = CreateFromTemplate(frame, card);
    ChangingLaneProjectile& weaver = frame.Get<ChangingLaneProjectile>(entity);
    weaver.Projectile = Launch(frame, entity, bot, cardInfo, card, direction);
    // Reads the lane that Launch has just filled in, so it has to follow it.
    weaver.CurrentLane = weaver.Projectile.StartingLane;
    weaver.Timer.Initialize(frame, TICKS_INCREMENT);
    frame.Raise<EventChangingLaneProjectileCreated>(weaver);
}

void ProjectileFactory::CreateHomingProjectile(SimFrame& frame, const Bot& bot, const Bot& targetBot,
                                               const CardInfo& cardInfo, const CardData& card) {
    const Fixed lead =
        bot.GetTransform(frame).Position.CurrentValue - targetBot.GetTransform(frame).Position.CurrentValue;
    const EntityHandle entity = CreateFromTemplate(frame, card);
    HomingProjectile& homer = frame.Get<HomingProjectile>(entity);
    // A target behind the shooter is chased backward, at half speed; one level with it counts as
    // ahead.
    homer.Projectile = Launch(frame, entity, bot, cardInfo, card,
                              lead > 0 ? ProjectileDirection::BACKWARD : ProjectileDirection::HOMING_FORWARD);
    homer.TargetEntityRef = targetBot.EntityRef;
    // In the launch tick no acceleration has happened yet, so the guess uses 0.75 forward or 0.375
    // backward whatever the card's top speed.
    homer.PredictedTravelTime =
        PredictTravelTime(lead, GetSpeed(frame, homer.Projectile), bot.Velocity.GetTotalSpeed());
    frame.Raise<EventHomingProjectileCreated>(homer);
}

Fixed GetSpeed(const SimFrame& frame, const Projectile& projectile) {
    // Capped at 1, so the speed stays level after the acceleration. If ACCELERATION_TICKS is 45,
    // tick 9 gives 0.2, and a top speed of 1.75 then yields 0.75 + 1 * 0.2 = 0.95.
    const Fixed progress = Min(Fixed(frame.Number() - projectile.StartFrame) / ACCELERATION_TICKS, 1);
    // A card whose top speed is below the launch speed flies at the launch speed instead of
    // slowing down.
    const Fixed speed = LAUNCH_SPEED + Max(projectile.MaxSpeed - LAUNCH_SPEED, 0) * progress;
    return projectile.Direction == ProjectileDirection::BACKWARD ? speed / 2 : speed;
}

bool IsTargetedByAnotherProjectile(const SimFrame& frame, EntityHandle projectileEntity) {
    for (const HomingProjectile& homer : frame.All<HomingProjectile>()) {
        if (homer.TargetEntityRef == projectileEntity) return true;
    }
    return false;
}

}  // namespace tandor::sim
