#include "client/race/connection_flow.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"

namespace tandor {

void SendConnectionFlow(const std::string& stage, const std::string& step) {
    if (const auto analytics = ServiceLocator::TryGet<AnalyticsManager>())
        analytics->SendConnectionFlowEvent(stage, step);
}

}  // namespace tandor
