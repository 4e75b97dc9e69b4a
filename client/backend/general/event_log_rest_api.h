#pragma once

#include <string>

#include "client/backend/transport/base_rest_api.h"

namespace tandor {

/// Posts entries to the backend's event log. A failure is only logged.
class EventLogRestAPI : public BaseRestAPI {
public:
    Task<> SendGameAnalytics(std::string payload, std::string endpoint);
};

}  // namespace tandor
