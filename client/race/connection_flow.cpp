/*
 * Raises each stage and step on the one event that listeners also get from ConnectionFlowReported,
 * so both sides share it.
 */
#include "client/race/connection_flow.h"

#include "platform/base/run_local.h"

namespace tandor {

Event<const std::string&, const std::string&>& ConnectionFlowReported() {
    static RunLocal<Event<const std::string&, const std::string&>> event;
    return *event;
}

void SendConnectionFlow(const std::string& stage, const std::string& step) {
    ConnectionFlowReported().Raise(stage, step);
}

}  // namespace tandor
