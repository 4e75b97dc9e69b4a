/*
 * Computes the stats when a racer is wrapped, writing them into the shared record itself, not a
 * copy.
 */
#include "client/content/racers/bot_wrapper.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"

namespace tandor {

BotWrapper::BotWrapper(std::shared_ptr<BotData> data) : botData(std::move(data)) {
    botData->ConfigureAttributes(ServiceLocator::Get<BalancingManager>()->DrivonAttributesConfig);
}

}  // namespace tandor
