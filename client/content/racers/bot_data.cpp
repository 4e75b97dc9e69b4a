/*
 * Turns a racer's scores into its stats by looking each one up in the balancing table. A plain
 * racer uses the default scores, while a derived class can override ConfigureAttributes and pass
 * its own scores to SetStats, which stores both the score and the stat.
 */
#include "client/content/racers/bot_data.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace tandor {

sim::EFactionTypes BotData::FactionType() const {
    return EnumFromName<sim::EFactionTypes>(faction).value_or(sim::EFactionTypes::All);
}

void BotData::ConfigureAttributes(const DrivonAttributes& attributes) {
    SetStats(attributes, DefaultScores(attributes));
}

BotData::Scores BotData::DefaultScores(const DrivonAttributes& attributes) {
    return {{AttributeType::Acceleration, attributes.DefaultAccelerationScore},
            {AttributeType::Durability, attributes.DefaultDurabilityScore},
            {AttributeType::Willpower, attributes.DefaultWillpowerScore},
            {AttributeType::MaxSpeed, attributes.DefaultMaxSpeedScore}};
}

void BotData::SetStats(const DrivonAttributes& attributes, const Scores& scores) {
    for (const ScoresToStats& row : attributes.ScoresToStatsList) {
        const auto score = scores.find(row.AttributeType);
        // An attribute without a score is logged and keeps its old stat. An empty row is passed
        // over too, as it has no valid range to clamp to.
        if (score == scores.end()) {
            Log::Error(
                "[DrivonData]::ConfigureAttributes(): scoreByAttribType does not contain an attribute:{0}, is there a "
                "new one?",
                row.AttributeType);
        } else if (!row.stats.empty()) {
            // Scores count from 1. In a row of 5 stats, 7 becomes 5 and -2 becomes 1. The clamp
            // works on 64 bits, so the cast to int loses nothing.
            const auto inTable = static_cast<int>(std::clamp<std::int64_t>(score->second, 1, std::ssize(row.stats)));
            SetStat(row.AttributeType, inTable, row.StatOf(inTable));
        }
    }
}

void BotData::SetStat(AttributeType attribute, int score, float stat) {
    switch (attribute) {
        case AttributeType::MaxSpeed:
            MaxSpeed = stat;
            MaxSpeedScore = score;
            break;
        case AttributeType::Acceleration:
            Acceleration = stat;
            AccelerationScore = score;
            break;
        case AttributeType::Durability:
            // Truncated first, so 7.9 gives 7 and not 8.
            Durability = RoundToInt(std::trunc(stat));
            DurabilityScore = score;
            break;
        case AttributeType::Willpower:
            Willpower = stat;
            WillpowerScore = score;
            break;
    }
}

}  // namespace tandor
