#pragma once

#include <optional>
#include <string>

#include "platform/base/describe.h"
#include "platform/base/json/value.h"

namespace tandor {

/// A player's handle, mask and ratings.
struct PlayerProfileData {
    std::string playerHandle;
    std::string maskUrl;
    std::string maskName;
    /// By arena id.
    Json mmr;

    /// Rounded to a whole number. None when the arena has no rating, or one that is not a number.
    std::optional<int> TryGetMMRForArena(const std::string& arenaId) const;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileData, (), (playerHandle, maskUrl, maskName, mmr))

}  // namespace tandor
