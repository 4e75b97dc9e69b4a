#pragma once

#include "client/startup/bootstrap.h"

namespace tandor {

/// The spectator client's start: the services and the remote environment, and then its own menu scene. It sets up no
/// shop, purchases, log switch or relogin, and keeps the screen's sleep setting.
class SpectateBootstrap : public Bootstrap {
public:
    /// What the spectator's menu scene is built from.
    Template menuScene;

protected:
    void Initialize() override;
    Task<> InitializeServicesWhenRemoteConfigsReady() override;
    Routine WaitGameInitializationToStartLoadingUI() override;
};

}  // namespace tandor
