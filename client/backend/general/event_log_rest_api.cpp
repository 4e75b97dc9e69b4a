/*
 * Posts a ready-made payload unchanged and logs a failed exchange, without telling the caller of
 * it.
 */
#include "client/backend/general/event_log_rest_api.h"

namespace tandor {

Task<> EventLogRestAPI::SendGameAnalytics(std::string payload, std::string endpoint) {
    const auto exchange = co_await CallAPIAsync(payload, endpoint, POST);
    if (!exchange.Success) Log::Error("Error Sending GameAnalytics: {0}", exchange.Message);
}

}  // namespace tandor
