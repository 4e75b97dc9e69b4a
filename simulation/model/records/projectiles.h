#pragma once

#include "simulation/model/records/attributes.h"
#include "simulation/model/records/card_info.h"
#include "simulation/model/records/timers.h"

namespace tandor::sim {

struct QTransform;

/// A projectile that flies straight, and the core of the other two kinds. Its entity also has a `QTransform`.
struct Projectile {
    static constexpr ComponentId COMPONENT{.index = 17};

    /// 0 and 1 fly forward, 2 backward.
    std::uint8_t Direction = 0;

    /// -1 in flight; after a hit, the tick at which it is resolved.
    std::int32_t DestroyEventFrame = 0;
    std::int32_t EndFrame = 0;
    std::int32_t StartFrame = 0;
    PlayerID OwnerPlayerId;
    QBoolean TargetHit;
    QBoolean TriggerExplosion;
    EntityHandle EntityRef;

    /// Track units per tick.
    Fixed MaxSpeed;
    sim::CardInfo CardInfo;
    SimpleAttribute StartingLane;

    QTransform& GetTransform(SimFrame& frame) const;
    QTransform GetSafeTransform(const SimFrame& frame) const;

    SIM_RECORD(104, 431, Direction, DestroyEventFrame, EndFrame, StartFrame, OwnerPlayerId, TargetHit, TriggerExplosion,
               EntityRef, MaxSpeed, CardInfo, StartingLane)
};

/// A projectile that follows one racer.
struct HomingProjectile {
    static constexpr ComponentId COMPONENT{.index = 13};

    EntityHandle TargetEntityRef;

    /// In seconds, estimated at launch for the presentation.
    Fixed PredictedTravelTime;
    sim::Projectile Projectile;

    SIM_RECORD(120, 401, TargetEntityRef, PredictedTravelTime, Projectile)
};

/// A projectile that steers towards the racers, one lane at a time.
struct ChangingLaneProjectile {
    static constexpr ComponentId COMPONENT{.index = 2};

    TickTimer Timer;

    /// The lane at launch. The live lane is in the entity's `QTransform`.
    SimpleAttribute CurrentLane;
    sim::Projectile Projectile;

    SIM_RECORD(144, 337, Timer, CurrentLane, Projectile)
};

}  // namespace tandor::sim
