#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/remote_config/remote_config_source.h"
#include "client/backend/transport/generic_async_response.h"

namespace tandor {

class EnvironmentSettingsProvider;

/// Reads all remote configuration entries in one request.
class RemoteConfigRestAPI : public RemoteConfigSource {
public:
    static constexpr const char* GET_ALL_CONFIGS_ENDPOINT = "game-client-config/v1/client-configs";

    /// Keeps the base address that the environment has now.
    explicit RemoteConfigRestAPI(const EnvironmentSettingsProvider& environmentSettingsProvider);

    /// None when nothing could be read. The reply's error code is not examined.
    Task<std::optional<std::vector<ConfigEntry>>> GetAllConfigs() const override;

    static std::optional<std::vector<ConfigEntry>> ReadAllConfigs(const GenericAsyncResponse<std::string>& exchange);

private:
    std::string _apiUrl;
};

}  // namespace tandor
