#pragma once

#include <string>

#include "platform/base/event.h"

namespace tandor {

/// Each step on the way into or out of a race, with its stage; analytics reports them.
Event<const std::string&, const std::string&>& ConnectionFlowReported();

/// Tells of one step on the way into or out of a race.
void SendConnectionFlow(const std::string& stage, const std::string& step);

}  // namespace tandor
