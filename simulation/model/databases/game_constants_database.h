#pragma once

#include <vector>

#include "platform/sim/asset_database.h"
#include "platform/sim/values/fixed.h"

namespace tandor::sim {

/// A value that holds from `min` to `max`, both included.
struct RangedValue {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t value = 0;

    bool operator==(const RangedValue&) const = default;
};

/// The tuning numbers of a race. The balancing files overwrite every one of them.
struct GameConstantsDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 79;

    // Pips and the track. Distances are in track units.
    std::int32_t NUM_PULSE_PIPES = 0;
    std::int32_t MIN_DISTANCE_BETWEEN_PIPES = 0;
    std::int32_t MAX_DISTANCE_BETWEEN_PIPES = 0;
    Fixed PARALLEL_PIPS_PERCENT;
    std::int32_t NUM_LAPS = 0;
    std::int32_t PULSE_PICKUP_VALUE = 0;
    std::int32_t ARENA_SIZE = 0;

    // The size of a hand, and the limits of a racer.
    std::int32_t DEAL_CARDS_COUNT = 0;
    Fixed COLLISION_EFFECT_OFFSET;
    std::int32_t MAX_SHIELD_VALUE = 10;
    std::int32_t MAX_DEBUFFSHIELD_VALUE = 1;
    std::int32_t MAX_BURNBLOCK_VALUE = 1;

    // The AI driver and its hard mode.
    std::int32_t BOT_AVOIDANCE_RATE_IN_FRAMES = 15;
    std::int32_t BOT_CARD_USE_RATE_IN_FRAMES = 150;
    bool AI_WIN_RATE_ENABLED = true;
    std::int32_t AI_WIN_RATE_PERCENT_PER_WIN = 50;
    Fixed AI_WIN_RATE_PULSE_GEN_MULTIPLIER;
    Fixed AI_WIN_RATE_SHIELD_MULTIPLIER;
    Fixed AI_WIN_RATE_HEALTH_MULTIPLIER;

    // Pulses. Despite its name, the reset time is counted in ticks.
    std::int32_t START_RACE_PULSE_PIPS = 0;
    Fixed PULSE_PIPS_RESET_TIME_IN_SECONDS = 30;

    // The deal roll. Chances are percentages.
    std::int32_t USEFULNESS_LOWEST_CHANCE = 10;
    std::int32_t USEFULNESS_HIGHEST_CHANCE = 50;
    std::int32_t USEFULNESS_HIGHEST_VALUE = 8;

    // Race time. The obstacle lead is in seconds at top speed.
    Fixed RACE_INACTIVITY_TIMEOUT_MINUTES;
    Fixed RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = 2;
    Fixed TIME_BETWEEN_LEADER_AND_OBSTACLE_SPAWN = 1.5_fx;

    // The core boost. Speeds are track units per tick, times are seconds.
    Fixed CORE_BOOST_SPEED;
    Fixed CORE_BOOST_HEALTH_COST;
    Fixed CORE_BOOST_MIN_HEALTH_TO_ACTIVATE;
    Fixed CORE_BOOST_TIME;
    Fixed CORE_BOOST_COOLDOWN;
    Fixed CORE_BOOST_STYLER_SPEED;
    Fixed CORE_BOOST_STYLER_HEALTH_COST;
    Fixed CORE_BOOST_STYLER_TIME;
    Fixed CORE_BOOST_STYLER_COOLDOWN;

    // The health that a collision between racers costs.
    std::int32_t COLLISION_MOVEMENT_DAMAGE = 5;

    // These act only through the race tracks that the loader copies them to.
    bool OBSTACLES_ENABLED = false;
    bool SLIPSTREAM_ENABLED = false;
    bool CORE_BOOST_ENABLED = false;
    bool COLLISION_ENABLED = false;

    // Steering, and the slow that a hit causes.
    std::uint32_t CHANGE_LANE_DELAY_IN_FRAMES = 0;
    std::vector<RangedValue> SLOW_PER_HEALTH_DAMAGE;

    // The deck builder.
    std::int32_t MAX_CUSTOM_DECKS = 3;
    std::int32_t CARDS_PER_CUSTOM_DECKS = 10;

    // Faction powers.
    std::int32_t FACTION_POWER_BOFF_PASSIVE_HITS = 3;
    std::int32_t FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_FRAMES = 180;
    std::int32_t FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE = 10;
    std::int32_t FACTION_POWER_BOFF_PASSIVE_STUN_TIME_FRAMES = 60;
    Fixed FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP = 0.5_fx;
    std::int32_t FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_DURATION_FRAMES = 180;
    std::int32_t FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE = 20;
    std::int32_t FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT = 20;
    std::int32_t FACTION_POWER_COOLDOWN_FRAMES = 90;

    // The share of a second stun that is added to the first.
    Fixed STUN_STACKING_MULTIPLIER = 0.5_fx;

    // The slow after a collision between racers.
    std::vector<RangedValue> DURABILITY_COLLISION_RANGES;
    std::int32_t DURABILITY_COLLISION_SLOW_DURATION_FRAMES = 0;
};

}  // namespace tandor::sim
