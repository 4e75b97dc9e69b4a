#pragma once

#include <vector>

#include "platform/base/json/value.h"

namespace tandor {

/// Keeps unsent events from one run to the next.
class GameAnalyticsEventsStorage {
public:
    static constexpr const char* EVENTS_STORAGE_KEY = "GameAnalyticsEvents";
    /// A player who is never online would otherwise pile events up run after run, until the preferences file grew
    /// beyond what it may hold and was set aside with every setting in it. Some two megabytes.
    static constexpr std::size_t MAX_STORED_EVENTS = 4000;

    /// Takes the events out. An entry that cannot be read is logged and left.
    static std::vector<Json> Load();

    /// Adds events behind those that are stored, and writes them to the device; beyond `MAX_STORED_EVENTS` the oldest
    /// give way, and the log says how many.
    static void Store(const std::vector<Json>& events);
};

}  // namespace tandor
