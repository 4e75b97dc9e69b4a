#pragma once

#include "simulation/model/enums.h"
#include "simulation/model/records/card_info.h"

namespace tandor::sim {

/// The cards of one kind that a player has armed.
struct RunningEffectData {
    PlayerID PlayerId;
    FrameList<CardInfo> ActiveCards;

    SIM_RECORD(8, 277, PlayerId, ActiveCards)
};

/// The cards that fire when their holder runs into the racer ahead.
struct CollisionGameplayEffectsDataContainer {
    static constexpr ComponentId COMPONENT{.index = 4, .singleton = true};

    /// A cooldown that all players share: nothing fires until after this tick.
    std::int32_t FrameCheck = 0;
    FrameList<RunningEffectData> GameplayEffects;

    void Initialize(SimFrame& frame);

    SIM_RECORD(8, 349, FrameCheck, GameplayEffects)
};

/// The cards that fire in an area ahead of their holder.
struct RayAOEGameplayEffectsDataContainer {
    static constexpr ComponentId COMPONENT{.index = 21, .singleton = true};

    /// A cooldown that all players share: nothing fires until after this tick.
    std::int32_t FrameCheck = 0;
    FrameList<RunningEffectData> GameplayEffects;

    void Initialize(SimFrame& frame);

    SIM_RECORD(8, 449, FrameCheck, GameplayEffects)
};

/// A lane change that has yet to be tested for a collision.
struct MovementCollisionCheckData {
    std::int32_t LaneFrom = 0;
    std::int32_t LaneTo = 0;
    PlayerID PlayerId;

    SIM_RECORD(12, 251, LaneFrom, LaneTo, PlayerId)
};

/// The collisions between racers that await their results. The dictionaries are by slot number.
struct CollisionMovementDataContainer {
    static constexpr ComponentId COMPONENT{.index = 5, .singleton = true};

    /// No collision from the front or back is detected until after this tick.
    std::int32_t VerticalCollisionFrameCheck = 0;
    FrameList<MovementCollisionCheckData> MovementCollisionChecks;
    FrameList<PlayerID> MovementCollisionDamageResults;
    FrameDictionary<std::int32_t, ECollisionDirection> MovementCollisionEventTriggers;
    FrameList<PlayerID> MovementCollisionReturnLaneResults;

    /// Percentages.
    FrameDictionary<std::int32_t, std::int32_t> MovementCollisionSlowResults;

    void Initialize(SimFrame& frame);

    SIM_RECORD(24, 353, VerticalCollisionFrameCheck, MovementCollisionChecks, MovementCollisionDamageResults,
               MovementCollisionEventTriggers, MovementCollisionReturnLaneResults, MovementCollisionSlowResults)
};

}  // namespace tandor::sim
