/*
 * Gathers collisions in lists on a shared singleton and turns them into effects and events in one
 * go. Lane changes arrive as checks, which Update tests for overlap; rear-end hits come from the
 * movement code already found and go straight into the results. The results are then worked off
 * racer by racer and cleared. OnInit has to prepare the container before anything is recorded.
 */
#include "simulation/rules/movement/movement_collision_system.h"

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

constexpr int REAR_END_COOLDOWN_TICKS = 60;
constexpr int PUSH_BACK_DELAY_TICKS = 2;

CollisionMovementDataContainer& Pending(SimFrame& frame) {
    return frame.Singleton<CollisionMovementDataContainer>();
}

// A lane change and a rear-end hit can name the same racer before the results are worked off;
// listed once, it strikes one blow and not two.
void AddOnce(SimFrame& frame, FrameList<PlayerID> results, PlayerID player) {
    if (const auto players = frame.Resolve(results); !players.Contains(player)) players.Add(player);
}

void AddCollisionEventTrigger(SimFrame& frame, const Bot& bot, ECollisionDirection side) {
    frame.Resolve(Pending(frame).MovementCollisionEventTriggers).TryAdd(bot.PlayerId.Index(), side);
}

void AddCollisionDamageResults(SimFrame& frame, const Bot& bot, const Bot& otherBot) {
    // One incorporeal racer spares both. The callers still record the sides, so the collision
    // event goes out without damage.
    if (bot.IsIncorporeal || otherBot.IsIncorporeal) return;
    AddOnce(frame, Pending(frame).MovementCollisionDamageResults, bot.PlayerId);
    AddOnce(frame, Pending(frame).MovementCollisionDamageResults, otherBot.PlayerId);
}

int SlowPercentage(const SimFrame& frame, Fixed durabilityGap) {
    for (const RangedValue& range : frame.Constants().DURABILITY_COLLISION_RANGES) {
        // Both ends count as inside and the first match wins: with 1 to 10 giving 20 and 10 to 20
        // giving 30, a gap of 10 gives 20. A gap outside the ranges gives 0, and the slow is then
        // created with a value of 0.
        if (durabilityGap >= range.min && durabilityGap <= range.max) return range.value;
    }
    return 0;
}

/// The frailer racer is slowed, the more the frailer it is.
void AddCollisionSlowResult(SimFrame& frame, const Bot& bot, const Bot& otherBot) {
    // Goes by maximum health, so current health plays no part. With 80 against 100 the advantage
    // is -20, which makes bot the frailer one, with a gap of 20.
    const Fixed advantage = bot.HealthAttribute.maxHealth - otherBot.HealthAttribute.maxHealth;
    if (bot.IsIncorporeal || otherBot.IsIncorporeal || advantage == 0) return;

    const Bot& frailer = advantage < 0 ? bot : otherBot;
    frame.Resolve(Pending(frame).MovementCollisionSlowResults)
        .TryAdd(frailer.PlayerId.Index(), SlowPercentage(frame, Abs(advantage)));
}

void CheckCollisionMovement(SimFrame& frame, const MovementCollisionCheckData& check) {
    const Bot& changer = GetBot(frame, check.PlayerId);
    const Bot* other = FindOpponent(frame, check.PlayerId);
    if (!other || !changer.IsTangible || other->IsDead) return;

    Box arrival = NextBoxOf(frame, changer, CollisionExtents::BotExtent);
    // The lane is replaced by the one steered for, so the test asks whether the racers would
    // overlap there and not on the way.
    arrival.center.Y = check.LaneTo;
    if (!arrival.Overlaps(NextBoxOf(frame, *other, CollisionExtents::BotExtent))) return;

    AddCollisionDamageResults(frame, changer, *other);
    AddOnce(frame, Pending(frame).MovementCollisionReturnLaneResults, changer.PlayerId);
    AddCollisionSlowResult(frame, changer, *other);
    // A change from lane 0 to 1 strikes with the right side, and so hits the other racer on its
    // left.
    const bool rightwards = check.LaneTo > check.LaneFrom;
    AddCollisionEventTrigger(frame, changer, rightwards ? ECollisionDirection::Right : ECollisionDirection::Left);
    AddCollisionEventTrigger(frame, *other, rightwards ? ECollisionDirection::Left : ECollisionDirection::Right);
}

/// Both racers are always listed, so each strikes the other once.
void CollisionDamage(SimFrame& frame, const Bot& bot) {
    CreateSimulationEffect(frame, bot.PlayerId, CardIDsStatic::COLLISION_DAMAGE_ID,
                           {.id = "collision-damage",
                            .type = EEffectTypeBehavior::Damage,
                            .application = EEffectApplicationType::InitialEffect,
                            .value = frame.Constants().COLLISION_MOVEMENT_DAMAGE,
                            .target = ETarget::ENEMY});
}

void CollisionSlow(SimFrame& frame, const Bot& bot, int slowPercentage) {
    // The percentage is made Fixed before it is divided, since 30 / 100 in whole numbers would be
    // 0 and not 0.3.
    CreateSimulationEffect(frame, bot.PlayerId, CardIDsStatic::COLLISION_SLOW_ID,
                           {.id = "collision-slow",
                            .type = EEffectTypeBehavior::SlowDown,
                            .value = Fixed(slowPercentage) / 100,
                            .durationTicks = frame.Constants().DURABILITY_COLLISION_SLOW_DURATION_FRAMES,
                            .vfxId = "state-slow"});
}

void CollisionReturnLane(SimFrame& frame, const Bot& bot) {
    // After a change from lane 1 to 2 the push is -1, after one from 2 to 1 it is 1.
    const QTransform& transform = bot.GetTransform(frame);
    CreateSimulationEffect(frame, bot.PlayerId, CardIDsStatic::COLLISION_RETURN_LINE,
                           {.id = "collision-return-lane",
                            .type = EEffectTypeBehavior::HorizontalMovement,
                            .application = EEffectApplicationType::InitialEffect,
                            .value = transform.PreviousLane.CurrentValue < transform.Lane.CurrentValue ? -1 : 1,
                            .delayTicks = PUSH_BACK_DELAY_TICKS});
}

void CheckCollisionResults(SimFrame& frame) {
    const CollisionMovementDataContainer& pending = Pending(frame);
    const auto damaged = frame.Resolve(pending.MovementCollisionDamageResults);
    const auto slowed = frame.Resolve(pending.MovementCollisionSlowResults);
    const auto pushed = frame.Resolve(pending.MovementCollisionReturnLaneResults);
    const auto sides = frame.Resolve(pending.MovementCollisionEventTriggers);

    // Every collision records a side.
    if (sides.empty()) return;

    for (const Bot& bot : frame.All<Bot>()) {
        if (damaged.Contains(bot.PlayerId)) CollisionDamage(frame, bot);
        if (const int* percentage = slowed.Find(bot.PlayerId.Index())) CollisionSlow(frame, bot, *percentage);
        if (pushed.Contains(bot.PlayerId)) CollisionReturnLane(frame, bot);
        if (const auto* side = sides.Find(bot.PlayerId.Index())) frame.Raise<EventBotCollisionMovement>(bot, *side);
    }

    // Cleared after the loop, since the racers share the lists; left filled, they would create the
    // same damage, slow and push again in the next tick.
    damaged.Clear();
    slowed.Clear();
    pushed.Clear();
    sides.Clear();
}

}  // namespace

void MovementCollisionSystem::OnInit(SimFrame& frame) {
    Pending(frame).Initialize(frame);
}

void MovementCollisionSystem::Update(SimFrame& frame) {
    const auto checks = frame.Resolve(Pending(frame).MovementCollisionChecks);
    for (const MovementCollisionCheckData& check : checks) CheckCollisionMovement(frame, check);
    checks.Clear();
    CheckCollisionResults(frame);
}

void AddMovementCollisionCheck(SimFrame& frame, const MovementCollisionCheckData& check) {
    // Steering into the wall changes no lane. Were it tested, its push back would start a collision without end.
    if (check.LaneFrom != check.LaneTo) frame.Resolve(Pending(frame).MovementCollisionChecks).Add(check);
}

void RecordRearEndCollision(SimFrame& frame, const Bot& behind, const Bot& ahead) {
    CollisionMovementDataContainer& pending = Pending(frame);
    // One stamp serves the whole race. A hit in tick 100 sets it to 160: calls up to and including
    // tick 160 are ignored, and 161 can count again.
    if (pending.VerticalCollisionFrameCheck >= frame.Number()) return;

    AddCollisionDamageResults(frame, behind, ahead);
    AddCollisionEventTrigger(frame, behind, ECollisionDirection::Front);
    AddCollisionEventTrigger(frame, ahead, ECollisionDirection::Back);
    pending.VerticalCollisionFrameCheck = frame.Number() + REAR_END_COOLDOWN_TICKS;
}

}  // namespace tandor::sim
