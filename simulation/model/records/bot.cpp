/*
 * Sets up a racer and its track transform from the player data and constants, then changes them
 * during the race. Bot holds the status flags and attributes, while position and lane live in the
 * QTransform of the entity that EntityRef names. Bot::Initialize therefore has to store EntityRef
 * before GetTransform or ChangeLane can reach that transform. Dead and Revive switch the flags
 * that CanMove reads.
 */
#include "simulation/model/records/bot.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {
namespace {

constexpr int MAX_PULSES = 10;
constexpr int MAX_SLIPSTREAM = 3;

SimpleAttribute StartingAt(Fixed value, Fixed maxValue) {
    return {.BaseValue = value, .CurrentValue = value, .MaxValue = maxValue};
}

}  // namespace

void QTransform::Initialize(const SimFrame& frame, EntityHandle entityRef, int startingPosition,
                            int startingTotalPosition, int startingLane, const GameConstantsDatabase& constants) {
    const auto* track = frame.Track();
    EntityRef = entityRef;
    Position = PreviousPosition = StartingAt(startingPosition, constants.ARENA_SIZE);
    TotalPosition = PreviousTotalPosition =
        StartingAt(startingTotalPosition, Fixed(constants.ARENA_SIZE) * constants.NUM_LAPS);
    // Lanes count from 0, so a track with 4 lanes gives a maximum of 3; without a track the
    // maximum is 0.
    Lane = StartingAt(startingLane, track ? track->Lanes - 1 : 0);
}

void QTransform::AddPosition(Fixed value) {
    PreviousPosition.CurrentValue = Position.CurrentValue;
    Position.CurrentValue += value;
    // A step that lands exactly on the previous total leaves that total alone: with 100 now and 90
    // before, adding -10 keeps 90 as the previous value.
    if (TotalPosition.CurrentValue + value != PreviousTotalPosition.CurrentValue) {
        PreviousTotalPosition.Set(TotalPosition.CurrentValue);
    }
    TotalPosition.CurrentValue += value;
}

void Bot::Initialize(const SimFrame& frame, const RuntimePlayer& playerData, EntityHandle entityRef,
                     const GameConstantsDatabase& constants) {
    EntityRef = entityRef;
    HealthAttribute.Initialize(playerData.durability, constants.MAX_SHIELD_VALUE);
    Velocity.Initialize(playerData.acceleration, playerData.maxSpeed);
    Pulses = StartingAt(constants.START_RACE_PULSE_PIPS, MAX_PULSES);
    DebuffShield = StartingAt(0, constants.MAX_DEBUFFSHIELD_VALUE);
    BurnBlock = StartingAt(0, constants.MAX_BURNBLOCK_VALUE);
    Lap = StartingAt(0, constants.NUM_LAPS);
    SlipstreamVelocity = StartingAt(0, MAX_SLIPSTREAM);
    FactionType = playerData.FactionType;
    Willpower = playerData.willpower.AsInt();
    IsInitialized = true;
    Revive();

    const RuntimePlayer* joined = frame.GetPlayerData(PlayerId);
    // A player the frame does not know counts as human, since a null lookup gives false.
    IsAI = joined && joined->isBot;
    LaneInputTimer.Initialize(frame, static_cast<int>(constants.CHANGE_LANE_DELAY_IN_FRAMES));
}

QTransform& Bot::GetTransform(SimFrame& frame) const {
    return frame.Get<QTransform>(EntityRef);
}

QTransform Bot::GetSafeTransform(const SimFrame& frame) const {
    return frame.Get<QTransform>(EntityRef);
}

void Bot::Dead() {
    IsDead = true;
    IsStunned = false;
    IsTangible = true;
}

// Resets flags only; health, speed and pulses keep their values.
void Bot::Revive() {
    IsDead = false;
    IsStunned = false;
    IsTangible = true;
}

void Bot::ChangeLane(SimFrame& frame, Fixed value) const {
    QTransform& transform = GetTransform(frame);
    transform.PreviousLane.Set(transform.Lane.CurrentValue);
    if (value > 0) {
        transform.Lane.Add(value);
    } else {
        // Remove gets a magnitude, so -2 takes away 2 lanes; zero also comes here and takes away
        // nothing.
        transform.Lane.Remove(-value);
    }
}

void Bot::RemoveAffectedSpeedWithMultiplier(Fixed multiplier) {
    // Willpower enlarges the cut: at speed 50, multiplier 0.2 and Willpower 30, the base 10
    // becomes 13.
    Velocity.RemoveAffectedSpeed(CalculateValueWithWillpower(Velocity.GetTotalSpeed() * multiplier));
}

}  // namespace tandor::sim
