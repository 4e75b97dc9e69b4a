/*
 * Loads the settings for core boosts and faction passives from the frame's constants into their
 * records, and allocates the dictionary each record keeps. The values are read once per Initialize
 * call, so the frame must have its constants by then.
 */
#include "simulation/model/records/powers.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

void CoreBoostData::Initialize(SimFrame& frame) {
    const GameConstantsDatabase& constants = frame.Constants();
    frame.Allocate(playersBoostCooldownDict);
    coreBoostCooldown = constants.CORE_BOOST_COOLDOWN;
    coreBoostDuration = constants.CORE_BOOST_TIME;
    healthCost = constants.CORE_BOOST_HEALTH_COST;
    minCostToUseCoreBoost = constants.CORE_BOOST_MIN_HEALTH_TO_ACTIVATE;
    speedBoost = constants.CORE_BOOST_SPEED;
    // The styler variant has its own cooldown, duration, cost and speed, but no minimum health of
    // its own beside minCostToUseCoreBoost.
    stylerBoostCooldown = constants.CORE_BOOST_STYLER_COOLDOWN;
    stylerBoostDuration = constants.CORE_BOOST_STYLER_TIME;
    stylerHealthCost = constants.CORE_BOOST_STYLER_HEALTH_COST;
    stylerSpeedBoost = constants.CORE_BOOST_STYLER_SPEED;
}

void FactionPassivePowersData::Initialize(SimFrame& frame) {
    const GameConstantsDatabase& constants = frame.Constants();
    frame.Allocate(boffPassiveDataDict);
    boffHits = constants.FACTION_POWER_BOFF_PASSIVE_HITS;
    // This duration, like the knock-out speed-up and stun ones below, comes from a constant
    // counted in frames.
    boffHitsDuration = constants.FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_FRAMES;
    boffKOSpeedUpDuration = constants.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_DURATION_FRAMES;
    boffMinDamage = constants.FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE;
    boffStunDuration = constants.FACTION_POWER_BOFF_PASSIVE_STUN_TIME_FRAMES;
    tekMinDamage = constants.FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE;
    boffKOSpeedUp = constants.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP;
}

}  // namespace tandor::sim
