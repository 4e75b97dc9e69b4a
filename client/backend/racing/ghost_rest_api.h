#pragma once

#include <string>

#include "client/backend/transport/base_rest_api.h"

namespace tandor {

/// Asks the backend to send an AI opponent into an arena. The outcome is only logged.
class GhostRestAPI : public BaseRestAPI {
public:
    Task<> RequestAGhost(std::string arenaId, std::string endpoint);

    static void ReadRequestAGhost(const Exchange& exchange);
};

}  // namespace tandor
