/*
 * Turns buttons, boost pads and the slipstream into effects or speed, and speed into distance.
 * Steering and braking create effects instead of moving the racer directly; pads and the
 * slipstream add to the racer's Velocity, and MovementSystem takes the total speed as its step for
 * the tick. Speed added after a racer has moved cannot count in that step, so the order of the
 * systems within a tick matters.
 */
#include "simulation/rules/movement/driving_systems.h"

#include <optional>

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/flow/gameplay_state_system.h"
#include "simulation/rules/movement/movement_collision_system.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

const ActiveSpeedModifier* FindPadUnder(const SimFrame& frame, const Bot& bot) {
    // The first pad that holds the racer wins, so overlapping pads do not add up.
    for (const ActiveSpeedModifier& pad : frame.All<ActiveSpeedModifier>()) {
        if (pad.isEnabled && pad.IsInside(frame, bot)) return &pad;
    }
    return nullptr;
}

/// None when the follower is too close for any slipstream, which then ends at once instead of fading.
std::optional<Fixed> SlipstreamTarget(const SlipstreamDatabase& tuning, const QTransform& ahead,
                                      const QTransform& follower) {
    const Fixed gap = ahead.TotalPosition.CurrentValue - follower.TotalPosition.CurrentValue;
    const bool sameLane = ahead.Lane.CurrentValue.AsInt() == follower.Lane.CurrentValue.AsInt();
    const auto boost = [&](Fixed onSameLane, Fixed onOtherLane) {
        return tuning.SpeedBoostMultiplier * (sameLane ? onSameLane : onOtherLane);
    };
    // The limits have to fall from Far through Los to Behind, and a gap equal to a limit belongs
    // to the nearer band: with 50, 20 and 5, a gap of 50 takes the Los boost and a gap of 5 takes
    // none.
    if (gap > tuning.FarDistance) return boost(tuning.OpponentFarMultiplier, tuning.OtherFarMultiplier);
    if (gap > tuning.LosDistance) return boost(tuning.OpponentLosMultiplier, tuning.OtherLaneLosMultiplier);
    // On the other lane this target is zero, which lets the slipstream fade; no target would cut
    // it off.
    if (gap > tuning.BehindDistance) return boost(tuning.OpponentBehindMultiplier, 0);
    return std::nullopt;
}

void Approach(SimpleAttribute& slipstream, Fixed target, const SlipstreamDatabase& tuning) {
    if (slipstream.CurrentValue < target) {
        slipstream.Add(tuning.Acceleration);
        // Both rates apply per tick. The cap keeps the last step up from passing the target.
        slipstream.CurrentValue = Min(slipstream.CurrentValue, target);
    } else if (slipstream.CurrentValue > target) {
        slipstream.Remove(tuning.Acceleration * tuning.DecelerationMultiplier);
    }
}

bool IsBlockedBy(const SimFrame& frame, const Bot& bot, const Bot& other) {
    constexpr FixedVector2 CORE = CollisionExtents::BotCoreExtent;
    // Without the test for who is behind, an overlap could hold both racers still, and neither
    // would drive clear.
    return bot.IsTangible && !other.IsDead && IsBehindOnLap(frame, bot, other) &&
           NextBoxOf(frame, bot, CORE).Overlaps(NextBoxOf(frame, other, CORE));
}

void Advance(SimFrame& frame, Bot& bot) {
    QTransform& transform = bot.GetTransform(frame);
    Fixed step = bot.Velocity.GetTotalSpeed();

    // Only the part of the step beyond the line is added, to the total distance too.
    if (const Fixed beyond = transform.Position.CurrentValue + step - transform.Position.MaxValue; beyond >= 0) {
        // On a lap of 100, a racer at 98 with a step of 5 is 3 beyond the line, so the position
        // becomes 3 and the total grows by 3. Landing exactly on the line counts the lap too.
        step = beyond;
        bot.Lap.Add(1);
        transform.Position.Set(0);
        // Rank 0 is the leader, as last set by PositionInRaceSystem. The signal goes out for the
        // leader's laps alone, the event below for either racer's.
        if (bot.PositionInRace == 0)
            frame.Signal(&ISignalOnLapIncreased::OnLapIncreased, bot.Lap.CurrentValue, bot.EntityRef);
        frame.Raise<EventBotLapChanged>(bot);
    }
    transform.AddPosition(step);
    frame.Raise<EventBotPositionChanged>(bot, transform);
}

}  // namespace

void InputSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    if (!AcceptsSteering(frame) || !bot.PlayerId.IsValid() || !bot.CanMove()) return;

    // A local race answers for both slots with the human's buttons, which must not steer the AI too.
    const Input& input = frame.GetPlayerInput(bot.PlayerId.Index());
    if (bot.PlayerId != input.PlayerRef) return;

    const bool left = input.WasPressed(InputButtons::Left);
    // Left wins if both are pressed in one tick. A press before the timer is ready is dropped,
    // whereas the brake makes a new effect for as many ticks as it is held.
    if ((left || input.WasPressed(InputButtons::Right)) && bot.LaneInputTimer.IsReady(frame)) {
        CreateEffectsForGameplayInput(frame, bot.PlayerId,
                                      left ? CardIDsStatic::MOVE_LEFT_ID : CardIDsStatic::MOVE_RIGHT_ID);
        bot.LaneInputTimer.Reset(frame);
    }
    if (input.IsDown(InputButtons::Brake)) CreateEffectsForGameplayInput(frame, bot.PlayerId, CardIDsStatic::BRAKE_ID);
}

void SpeedModifierSystem::OnInit(SimFrame& frame) {
    for (const SpeedModifierPad& pad : frame.SpeedModifiers().SpeedModifierPads) {
        if (pad.mapId != frame.Config().Map.Id) continue;
        frame.Add(frame.Create(), ActiveSpeedModifier{.lane = pad.lane,
                                                      .isEnabled = true,
                                                      .effectValue = pad.effectValue,
                                                      .endPoint = pad.endPoint,
                                                      .startPoint = pad.startPoint});
    }
}

void SpeedModifierSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    if (!bot.CanMove() || bot.IsIncorporeal) return;

    const ActiveSpeedModifier* pad = FindPadUnder(frame, bot);
    if (pad) bot.Velocity.AddAffectedSpeed(pad->effectValue);
    // Stores the new value and keeps the old one to compare: entering and leaving raise one event
    // each, while staying, or passing straight from one pad to the next, raises none.
    const bool wasInside = std::exchange(bot.IsInsideBoostPad, pad != nullptr);
    if (pad && !wasInside) frame.Raise<EventBotEnterBoostPad>(bot.PlayerId);
    if (!pad && wasInside) frame.Raise<EventBotExitBoostPad>(bot.PlayerId);
}

void SlipstreamSystem::Update(SimFrame& frame) {
    if (frame.Count<Bot>() < RACER_COUNT) return;

    const Bot& leader = *FindLeader(frame);
    Bot& follower = *FindOpponent(frame, leader.PlayerId);
    const auto target = SlipstreamTarget(frame.Slipstream(), leader.GetTransform(frame), follower.GetTransform(frame));
    if (!target || !follower.CanMove() || follower.Velocity.GetTotalSpeed() <= 0) {
        follower.SlipstreamVelocity.CurrentValue = 0;
        return;
    }

    Approach(follower.SlipstreamVelocity, *target, frame.Slipstream());
    if (follower.SlipstreamVelocity.CurrentValue > 0)
        follower.Velocity.AddAffectedSpeed(follower.SlipstreamVelocity.CurrentValue);
}

void MovementSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    if (!bot.CanMove()) return;

    const Bot* other = FindOpponent(frame, bot.PlayerId);
    if (other && IsBlockedBy(frame, bot, *other)) {
        RecordRearEndCollision(frame, bot, *other);
    } else {
        Advance(frame, bot);
    }
}

}  // namespace tandor::sim
