/*
 * Finds what projectiles touch and ends their flight. DestroyEventFrame holds the state: below
 * zero the projectile still searches, otherwise it waits for that frame. In each tick
 * ResolveIfMarked runs first, and only an unmarked projectile gets a ContactSearch, which marks it
 * on contact. Straight and lane-changing projectiles share UpdateCollision and differ in how they
 * expire, while homing ones test their target alone. A resolved projectile is already destroyed,
 * so callers must not touch it afterwards.
 */
#include "simulation/rules/projectiles/projectile_collision_systems.h"

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/projectiles/projectile_factory.h"
#include "simulation/rules/projectiles/projectile_movement_systems.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/track/lane_objects.h"
#include "simulation/rules/track/traps.h"

namespace tandor::sim {
namespace {

constexpr int DESTRUCTION_DELAY_IN_FRAMES = 5;
constexpr FixedVector2 OWN_EXTENT{0.1_fx, CollisionExtents::ONE_LANE};
constexpr FixedVector2 ENEMY_PROJECTILE_EXTENT{0.75_fx, 0.5_fx};

// Strict on both sides: going from 10 to 12 crosses 11, but not 12, where the flight has only
// arrived. That case is left to the box test.
bool Crossed(Fixed from, Fixed to, Fixed point) {
    return from < point ? to > point : to < point;
}

// Homing projectiles that chase a vanishing target go at once, without an explosion event.
void DestroyProjectilesTargeting(SimFrame& frame, EntityHandle target) {
    for (auto [entity, homer] : frame.Each<HomingProjectile>()) {
        if (homer.TargetEntityRef == target && entity != target) frame.Destroy(entity);
    }
}

void Mark(SimFrame& frame, Projectile& projectile) {
    // A contact at frame 100 takes effect at frame 105.
    projectile.DestroyEventFrame = frame.Number() + DESTRUCTION_DELAY_IN_FRAMES;
}

void MarkIntercepted(SimFrame& frame, Projectile& projectile, bool explodes) {
    DestroyProjectilesTargeting(frame, projectile.EntityRef);
    // The flag is only ever raised here, so passing false keeps an explosion that was already due.
    if (explodes) projectile.TriggerExplosion = true;
    Mark(frame, projectile);
}

/// One projectile's search for the first thing that it touches in this tick.
class ContactSearch {
public:
    // The box is taken once, so the projectile's transform must not move while a search is in use.
    // The box centre holds the position in X and the lane in Y.
    ContactSearch(SimFrame& frame, Projectile& projectile)
        : _frame(frame),
          _projectile(projectile),
          _transform(frame.Get<QTransform>(projectile.EntityRef)),
          _box(BoxAt(_transform, OWN_EXTENT)) {}

    /// The order decides between contacts in the same tick.
    bool HitAnything() { return HitObstacle() || HitTrap() || HitProjectile() || HitOpponent(); }

    bool HitRacer(const QTransform& racer) {
        if (!Touches(racer, CollisionExtents::BotExtent)) return false;
        // TargetHit is what makes ResolveIfMarked apply the card's effects later; interceptions
        // leave it unset.
        _projectile.TargetHit = true;
        Mark(_frame, _projectile);
        return true;
    }

private:
    bool HitObstacle() {
        for (auto [entity, obstacle] : _frame.Each<Obstacle>()) {
            if (!TouchesLaneObject(obstacle, CollisionExtents::ObstacleExtent)) continue;
            RemoveFromTrack(_frame, entity, obstacle);
            MarkIntercepted(_frame, _projectile, true);
            CreateInterceptionFlame(_box.center.X, true);
            return true;
        }
        return false;
    }

    bool HitTrap() {
        for (auto [entity, trap] : _frame.Each<Trap>()) {
            if (!TouchesLaneObject(trap, CollisionExtents::TrapExtent)) continue;
            RemoveFromTrack(_frame, entity, trap);
            MarkIntercepted(_frame, _projectile, true);
            CreateInterceptionFlame(trap.Position, false);
            CreateInterceptionFlame(_box.center.X, true);
            return true;
        }
        return false;
    }

    bool HitProjectile() {
        // The projectile meets itself in this loop too; the owner test in Intercept skips it along
        // with its owner's other shots. Homing projectiles are not searched.
        for (Projectile& other : _frame.All<Projectile>()) {
            if (Intercept(other, true)) return true;
        }
        for (ChangingLaneProjectile& other : _frame.All<ChangingLaneProjectile>()) {
            if (Intercept(other.Projectile, false)) return true;
        }
        return false;
    }

    bool Intercept(Projectile& other, bool explodesToo) {
        const QTransform& place = _frame.Get<QTransform>(other.EntityRef);
        // Here only the enemy's place gets a flame, unlike a trap hit, which leaves one at the
        // trap and one at the projectile.
        if (other.OwnerPlayerId == _projectile.OwnerPlayerId || !Touches(place, ENEMY_PROJECTILE_EXTENT)) return false;
        CreateInterceptionFlame(place.Position.CurrentValue, false);
        MarkIntercepted(_frame, other, true);
        MarkIntercepted(_frame, _projectile, explodesToo);
        return true;
    }

    bool HitOpponent() {
        const Bot* opponent = FindOpponent(_frame, _projectile.OwnerPlayerId);
        return opponent && !opponent->IsIncorporeal && HitRacer(opponent->GetTransform(_frame));
    }

    template <class LaneObject>
    bool TouchesLaneObject(const LaneObject& object, FixedVector2 extents) const {
        // An object can cover several lanes, so the lane is settled here first. The box below is
        // then centred on the projectile's own lane, which leaves only the distance along the
        // track to decide.
        if (!_frame.Resolve(object.Lanes).FindIf([&](std::uint8_t lane) { return _box.center.Y == lane; }))
            return false;
        return _box.Overlaps({{object.Position, _box.center.Y}, extents}) ||
               Crossed(_transform.PreviousPosition.CurrentValue, _box.center.X, object.Position);
    }

    /// A fast projectile can step over a box, so having just passed it counts too.
    bool Touches(const QTransform& other, FixedVector2 extents) const {
        if (_box.Overlaps(BoxAt(other, extents))) return true;
        const Fixed here = _transform.TotalPosition.CurrentValue;
        const Fixed there = other.TotalPosition.CurrentValue;
        // The previous total position can lie far back, so crossing alone would count racers
        // passed long ago. Allowing one tick's travel prevents that: launched at 90, now at 101
        // with speed 2, it touches a racer at 99.5 but not one at 97.
        return _box.center.Y == other.Lane.CurrentValue && Abs(here - there) <= GetSpeed(_frame, _projectile) &&
               Crossed(_transform.PreviousTotalPosition.CurrentValue, here, there);
    }

    void CreateInterceptionFlame(Fixed position, bool generatedBySimulation) {
        constexpr int FLAME_ID = CardIDsStatic::INTERCEPTION_FLAME_TRAP_ID;
        const PlayerID owner = _projectile.OwnerPlayerId;
        const CardInfo cardInfo = CardFactory::GenerateCardInfo(_frame, owner, FLAME_ID, generatedBySimulation);
        if (const CardData* flame = _frame.Cards().GetCardData(FLAME_ID)) {
            CreateTrapAtPosition(_frame, owner, position, _box.center.Y.AsInt(), *flame, cardInfo);
        }
    }

    SimFrame& _frame;
    Projectile& _projectile;
    const QTransform& _transform;
    Box _box;
};

/// False for a projectile that is still searching.
bool ResolveIfMarked(SimFrame& frame, const Projectile& projectile) {
    if (projectile.DestroyEventFrame < 0) return false;
    // True while waiting as well, which keeps a marked projectile from searching again or
    // expiring.
    if (frame.Number() < projectile.DestroyEventFrame) return true;

    // Effects come before the removal because they read the projectile. One that only hit a racer
    // is destroyed without an explosion event, since TriggerExplosion is set by interceptions.
    if (projectile.TargetHit) CreateEffectsForCard(frame, {projectile.OwnerPlayerId, projectile.CardInfo});
    projectile.TriggerExplosion ? Explode(frame, projectile) : frame.Destroy(projectile.EntityRef);
    return true;
}

/// True when the projectile's time is up without its having hit anything.
bool UpdateCollision(SimFrame& frame, Projectile& projectile) {
    // The order matters: a resolved projectile is gone and must not be searched, and a contact in
    // the last tick wins over expiry.
    return !ResolveIfMarked(frame, projectile) && !ContactSearch(frame, projectile).HitAnything() &&
           frame.Number() >= projectile.EndFrame;
}

}  // namespace

void ProjectileCollisionSystem::UpdateEntity(SimFrame& frame, EntityHandle, Projectile& projectile) {
    if (UpdateCollision(frame, projectile)) Explode(frame, projectile);
}

void HomingProjectileCollisionSystem::UpdateEntity(SimFrame& frame, EntityHandle, HomingProjectile& homer) {
    if (ResolveIfMarked(frame, homer.Projectile)) return;

    // Once marked, the homer no longer cares whether its target exists, as the check above returns
    // first. Before that, losing the target explodes it at once.
    if (const QTransform* target = frame.Find<QTransform>(homer.TargetEntityRef)) {
        ContactSearch(frame, homer.Projectile).HitRacer(*target);
    } else {
        Explode(frame, homer.Projectile);
    }
}

void ChangingLaneProjectileCollisionSystem::UpdateEntity(SimFrame& frame, EntityHandle entity,
                                                         ChangingLaneProjectile& weaver) {
    if (UpdateCollision(frame, weaver.Projectile)) frame.Destroy(entity);
}

}  // namespace tandor::sim
