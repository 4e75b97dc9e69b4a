#pragma once

#include <string>

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"

namespace tandor {

/// Where the phone build's downloadable content lies.
struct MobileRemotePath {
    static constexpr const char* KEY = "aab_0.2.88";

    /// The folder of the catalogue and the bundles.
    static std::string Path() { return ServiceLocator::Get<EnvironmentSettingsProvider>()->GetCdnUrl(); }
};

}  // namespace tandor
