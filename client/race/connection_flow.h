#pragma once

#include <string>

namespace tandor {

/// Reports one step on the way into or out of a race, in a client that has analytics.
void SendConnectionFlow(const std::string& stage, const std::string& step);

}  // namespace tandor
