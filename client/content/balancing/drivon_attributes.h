#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace tandor {

/// The family of a racer.
enum class BotType : std::int32_t { Mutant, Mecha, Basic, Street };
BOOST_DESCRIBE_ENUM(BotType, Mutant, Mecha, Basic, Street)

/// The four stats of a racer.
enum class DrivonAttributeType : std::int32_t { MaxSpeed, Acceleration, Durability, Willpower };
BOOST_DESCRIBE_ENUM(DrivonAttributeType, MaxSpeed, Acceleration, Durability, Willpower)

/// What a trait adds to one score.
struct DrivonAttributeEffect {
    DrivonAttributeType AttributeType{};
    std::int32_t AttributeEffect = 0;
};
BOOST_DESCRIBE_STRUCT(DrivonAttributeEffect, (), (AttributeType, AttributeEffect))

/// What each body part with this trait adds to a racer's scores.
struct TraitsAttributesEffects {
    BotType CartFamily{};
    std::string Trait;
    std::vector<DrivonAttributeEffect> Attributes;
};
BOOST_DESCRIBE_STRUCT(TraitsAttributesEffects, (), (CartFamily, Trait, Attributes))

/// The values of one stat, for the scores from 1 up.
struct ScoresToStats {
    DrivonAttributeType AttributeType{};
    std::vector<float> stats;

    /// A score outside the table counts as its nearest end. An empty table gives 0.
    float StatOf(std::int64_t score) const;
};
BOOST_DESCRIBE_STRUCT(ScoresToStats, (), (AttributeType, stats))

/// How a racer's body parts become its stats.
struct DrivonAttributes {
    using AttributeType = DrivonAttributeType;

    std::vector<TraitsAttributesEffects> TraitsAttributesEffectsList;
    std::vector<ScoresToStats> ScoresToStatsList;
    std::int32_t DefaultAccelerationScore = 10;
    std::int32_t DefaultMaxSpeedScore = 10;
    std::int32_t DefaultDurabilityScore = 10;
    std::int32_t DefaultWillpowerScore = 10;

    /// The top speed of the default racer, in track units per tick.
    float GetDefaultMaxSpeed() const;
};
BOOST_DESCRIBE_STRUCT(DrivonAttributes, (),
                      (TraitsAttributesEffectsList, ScoresToStatsList, DefaultAccelerationScore, DefaultMaxSpeedScore,
                       DefaultDurabilityScore, DefaultWillpowerScore))

}  // namespace tandor
