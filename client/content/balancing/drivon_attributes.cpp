/*
 * Turns scores into stats through the loaded tables, with a fixed speed for when there is no table
 * for the top speed.
 */
#include "client/content/balancing/drivon_attributes.h"

#include <algorithm>

#include "platform/base/log.h"

namespace tandor {

float ScoresToStats::StatOf(std::int64_t score) const {
    // Score 1 is at index 0. With 20 values, score 10 reads index 9, score 0 reads index 0 and
    // score 25 reads index 19. The empty table is handled first, as the clamp needs an upper bound
    // of at least 1.
    return stats.empty() ? 0 : stats[std::clamp<std::int64_t>(score, 1, std::ssize(stats)) - 1];
}

float DrivonAttributes::GetDefaultMaxSpeed() const {
    constexpr float FALLBACK_SPEED = 0.0455f;
    for (const ScoresToStats& row : ScoresToStatsList) {
        // The first row for the top speed decides. If its table is empty the result is 0, not the
        // fallback.
        if (row.AttributeType == AttributeType::MaxSpeed) return row.StatOf(DefaultMaxSpeedScore);
    }
    Log::Error("[DrivonAttributes].GetDefaultMaxSpeed() > There's no maxSpeed attributeType in ScoresToStatsList");
    return FALLBACK_SPEED;
}

}  // namespace tandor
