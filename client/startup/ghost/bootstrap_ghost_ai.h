#pragma once

#include "client/startup/bootstrap.h"

namespace tandor {

/// The headless opponent's start: the services, the remote configuration and the content system, and nothing that
/// a player would see or need.
class BootstrapGhostAI : public Bootstrap {
protected:
    void Initialize() override;

private:
    Task<> StartServices();
};

}  // namespace tandor
