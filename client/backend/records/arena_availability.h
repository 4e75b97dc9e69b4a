#pragma once

#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// Whether the player may enter an arena.
struct ArenaAvailability {
    static constexpr const char* ACCESS_AVAILABLE = "available";

    std::string itemId;
    std::string access;
};
BOOST_DESCRIBE_STRUCT(ArenaAvailability, (), (itemId, access))

/// One arena of the access reply, as the backend writes it.
struct ArenasData {
    std::string access;
    std::string itemId;
};
BOOST_DESCRIBE_STRUCT(ArenasData, (), (access, itemId))

}  // namespace tandor
