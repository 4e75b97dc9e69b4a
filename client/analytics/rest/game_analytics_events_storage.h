#pragma once

#include <vector>

#include "platform/base/json/value.h"

namespace tandor {

/// Keeps unsent events from one run to the next.
class GameAnalyticsEventsStorage {
public:
    static constexpr const char* EVENTS_STORAGE_KEY = "GameAnalyticsEvents";

    /// Takes the events out. An entry that cannot be read is logged and left.
    static std::vector<Json> Load();

    /// Adds events behind those that are stored, and writes them to the device.
    static void Store(const std::vector<Json>& events);
};

}  // namespace tandor
