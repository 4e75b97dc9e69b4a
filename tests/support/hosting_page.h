#pragma once

#include <string>

#include "client/app/account/interaction.h"
#include "client/backend/be_services_manager.h"
#include "platform/engine/objects/object.h"

namespace tandor::test {

/// Stands in for the page that hosts the browser build, which holds the player's account as JSON text.
class HostingPage : public BrowserInteraction {
public:
    std::string account;

    std::string GetWindowTandor() override { return account; }

    /// Puts a page in place of the backend service's browser host.
    static Ref<HostingPage> Host(BEServicesManager& backend) {
        const Ref<HostingPage> page = backend.GetObject().Add<HostingPage>();
        backend.browserInteraction = page;
        return page;
    }
};

}  // namespace tandor::test
