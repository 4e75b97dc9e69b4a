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

}  // namespace tandor
