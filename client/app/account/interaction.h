#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The bridge to whatever hosts the client.
class IInteraction {
public:
    virtual ~IInteraction() = default;

    /// The account that the host holds, as JSON text.
    virtual std::string GetWindowTandor() = 0;
    /// The alpha test is over for the player.
    virtual void EndAlphaPreview() = 0;
    virtual void LogOutUserFromWallet() = 0;

    /// Leads the player to a newer version.
    virtual void UpdateVersion() = 0;
};

/// The phone build's host bridge.
class MobileInteraction : public Component, public IInteraction {
public:
    /// The player logs out of the wallet: the sign-in providers sign out now, before the account record is emptied.
    Event<> LoggingOutOfWallet;

    /// The phone holds no account of its own: empty.
    std::string GetWindowTandor() override;
    void EndAlphaPreview() override;
    void LogOutUserFromWallet() override;
    void UpdateVersion() override;
};

/// The browser build's host bridge, which leaves everything to the page.
class BrowserInteraction : public Component, public IInteraction {
public:
    std::string GetWindowTandor() override { return {}; }
    void EndAlphaPreview() override {}
    void LogOutUserFromWallet() override {}
    void UpdateVersion() override {}
};

}  // namespace tandor
