/*
 * Looks up an arena's rating, which may be written as text or as a number.
 */
#include "client/backend/records/player_profile_data.h"

#include "platform/base/json.h"
#include "platform/base/text.h"

namespace tandor {

std::optional<int> PlayerProfileData::TryGetMMRForArena(const std::string& arenaId) const {
    const Json& rating = mmr[arenaId];
    if (rating.IsText()) return ParseInt(rating.As<std::string>());
    // A rating of 1499.6 becomes 1500; text is not rounded.
    if (rating.IsNumber()) return RoundToInt(rating.As<double>());
    return std::nullopt;
}

}  // namespace tandor
