#pragma once

#include <string>
#include <vector>

#include "sandbox/state/world.h"

namespace tandor::sandbox {

/// The values are stored.
enum class EventLog { Backend, Analytics };

/// Whether the event is small enough to be kept. The client's events are a few hundred bytes.
bool FitsTheLog(const Json& event);

/// Only the newest events are kept. The event must fit.
void LogEvent(World& world, EventLog log, const Json& event);

/// As JSON texts, the oldest first.
std::vector<std::string> LoggedEvents(World& world, EventLog log);

}  // namespace tandor::sandbox
