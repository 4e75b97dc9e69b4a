#pragma once

#include <string>
#include <vector>

#include "sandbox/state/world.h"

namespace tandor::sandbox {

/// The values are stored.
enum class EventLog { Backend, Analytics };

/// Only the newest events are kept.
void LogEvent(World& world, EventLog log, const Json& event);

/// As JSON texts, the oldest first.
std::vector<std::string> LoggedEvents(World& world, EventLog log);

}  // namespace tandor::sandbox
