#pragma once

#include "simulation/model/records/attributes.h"
#include "simulation/model/records/player_id.h"
#include "simulation/model/records/timers.h"

namespace tandor::sim {

struct GameConstantsDatabase;
struct RuntimePlayer;

/// Where a racer or a projectile is on the track.
struct QTransform {
    static constexpr ComponentId COMPONENT{.index = 20};

    EntityHandle EntityRef;

    /// A whole number; 0 is the leftmost lane.
    SimpleAttribute Lane;

    /// The distance within the lap.
    SimpleAttribute Position;
    SimpleAttribute PreviousLane;
    SimpleAttribute PreviousPosition;
    SimpleAttribute PreviousTotalPosition;

    /// The distance over the whole race.
    SimpleAttribute TotalPosition;

    /// Leaves `PreviousLane` as the prototype made it.
    void Initialize(const SimFrame& frame, EntityHandle entityRef, int startingPosition, int startingTotalPosition,
                    int startingLane, const GameConstantsDatabase& constants);

    /// Neither clamps nor wraps at the end of the lap.
    void AddPosition(Fixed value);

    SIM_RECORD(200, 443, EntityRef, Lane, Position, PreviousLane, PreviousPosition, PreviousTotalPosition,
               TotalPosition)
};

/// A racer.
struct Bot {
    static constexpr ComponentId COMPONENT{.index = 1};

    std::uint8_t Kills = 0;
    std::uint8_t LastPositionInRace = 0;

    /// 0 for the leader.
    std::uint8_t PositionInRace = 0;
    EFactionTypes FactionType{};

    /// A percentage.
    std::int32_t Willpower = 0;
    PlayerID PlayerId;
    QBoolean IsAI;
    QBoolean IsCoreBoosting;
    QBoolean IsDead;

    /// Boost pads and pips ignore the racer.
    QBoolean IsIncorporeal;
    QBoolean IsInitialized;
    QBoolean IsInsideBoostPad;
    QBoolean IsStunned;

    /// The racer can be blocked by the one ahead.
    QBoolean IsTangible;
    EntityHandle EntityRef;
    TickTimer LaneInputTimer;
    SimpleAttribute BurnBlock;
    SimpleAttribute DebuffShield;

    /// The laps completed.
    SimpleAttribute Lap;

    /// The energy that pays for cards.
    SimpleAttribute Pulses;
    SimpleAttribute SlipstreamVelocity;
    sim::HealthAttribute HealthAttribute;
    VelocityAttribute Velocity;

    /// `PlayerId` must be set already.
    void Initialize(const SimFrame& frame, const RuntimePlayer& playerData, EntityHandle entityRef,
                    const GameConstantsDatabase& constants);

    QTransform& GetTransform(SimFrame& frame) const;
    QTransform GetSafeTransform(const SimFrame& frame) const;
    bool CanMove() const { return !IsDead && !IsStunned; }
    void Dead();
    void Revive();
    void ChangeLane(SimFrame& frame, Fixed value) const;
    Fixed CalculateValueWithWillpower(Fixed value) const { return value + value * Willpower / 100; }
    void RemoveAffectedSpeedWithMultiplier(Fixed multiplier);

    SIM_RECORD(320, 331, Kills, LastPositionInRace, PositionInRace, FactionType, Willpower, PlayerId, IsAI,
               IsCoreBoosting, IsDead, IsIncorporeal, IsInitialized, IsInsideBoostPad, IsStunned, IsTangible, EntityRef,
               LaneInputTimer, BurnBlock, DebuffShield, Lap, Pulses, SlipstreamVelocity, HealthAttribute, Velocity)
};

}  // namespace tandor::sim
