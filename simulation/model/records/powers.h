#pragma once

#include "platform/sim/values/fixed.h"
#include "platform/sim/values/handles.h"

namespace tandor::sim {

class SimFrame;

/// The ticks at which one player's core boost ends and may be used again.
struct PlayerBoostFrames {
    std::int32_t boostCooldownFinishFrame = 0;
    std::int32_t boostFinishFrame = 0;

    SIM_RECORD(8, 263, boostCooldownFinishFrame, boostFinishFrame)
};

/// The core boost's tuning, with times in seconds, and each player's state.
struct CoreBoostData {
    static constexpr ComponentId COMPONENT{.index = 6, .singleton = true};

    /// By slot number.
    FrameDictionary<std::int32_t, PlayerBoostFrames> playersBoostCooldownDict;
    Fixed coreBoostCooldown;
    Fixed coreBoostDuration;
    Fixed healthCost;
    Fixed minCostToUseCoreBoost;
    Fixed speedBoost;
    Fixed stylerBoostCooldown;
    Fixed stylerBoostDuration;
    Fixed stylerHealthCost;
    Fixed stylerSpeedBoost;

    void Initialize(SimFrame& frame);

    SIM_RECORD(80, 359, playersBoostCooldownDict, coreBoostCooldown, coreBoostDuration, healthCost,
               minCostToUseCoreBoost, speedBoost, stylerBoostCooldown, stylerBoostDuration, stylerHealthCost,
               stylerSpeedBoost)
};

/// The hits that a Boff racer has landed on one opponent; all zero for none.
struct BoffPassivePowerData {
    std::int32_t endFrameToCleanHits = 0;
    std::int32_t hits = 0;
    PlayerSlot ownerBotRef;

    SIM_RECORD(12, 113, endFrameToCleanHits, hits, ownerBotRef)
};

/// The passive powers' tuning, with durations in ticks, and the running hit counts.
struct FactionPassivePowersData {
    static constexpr ComponentId COMPONENT{.index = 8, .singleton = true};

    std::int32_t boffHits = 0;
    std::int32_t boffHitsDuration = 0;
    std::int32_t boffKOSpeedUpDuration = 0;
    std::int32_t boffMinDamage = 0;
    std::int32_t boffStunDuration = 0;
    std::int32_t tekMinDamage = 0;

    /// By slot number of the player who was hit.
    FrameDictionary<std::int32_t, BoffPassivePowerData> boffPassiveDataDict;
    Fixed boffKOSpeedUp;

    void Initialize(SimFrame& frame);

    SIM_RECORD(40, 373, boffHits, boffHitsDuration, boffKOSpeedUpDuration, boffMinDamage, boffStunDuration,
               tekMinDamage, boffPassiveDataDict, boffKOSpeedUp)
};

}  // namespace tandor::sim
