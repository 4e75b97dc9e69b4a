#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/settings/environment_config.h"
#include "client/app/settings/outside_services.h"

namespace tandor {

/// All that the build knows of one environment.
struct BuiltInEnvironment : EnvironmentConfig, OutsideServices {};
BOOST_DESCRIBE_STRUCT(BuiltInEnvironment, (EnvironmentConfig, OutsideServices), ())

/// The environments that the build can select.
struct EnvironmentConfigsContainer {
    static constexpr const char* ASSET = "settings/environments.json";

    std::vector<BuiltInEnvironment> environmentConfigs;

    /// None when the asset is missing. Throws, naming the file and the field, when it or the overlay is malformed.
    static std::optional<EnvironmentConfigsContainer> Load();

    /// Names a JSON file on the device whose members replace those of the `DEV` record in this run.
    static void SetOverlayFile(std::string path);

    /// The first record of that kind. Throws when there is none.
    const BuiltInEnvironment& GetSettings(EnvironmentKind kind) const;
};
BOOST_DESCRIBE_STRUCT(EnvironmentConfigsContainer, (), (environmentConfigs))

}  // namespace tandor
