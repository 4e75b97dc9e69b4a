#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The bridge to whatever hosts the client.
class IInteraction {
public:
    virtual ~IInteraction() = default;

    virtual void LogOutUserFromWallet() = 0;

    /// Leads the player to a newer version.
    virtual void UpdateVersion() = 0;
};

/// The phone build's host bridge.
class MobileInteraction : public Component, public IInteraction {
public:
    /// The player logs out of the wallet: the sign-in providers sign out now, before the account record is emptied.
    Event<> LoggingOutOfWallet;

    void LogOutUserFromWallet() override;
    void UpdateVersion() override;
};

}  // namespace tandor
