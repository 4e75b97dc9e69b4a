/*
 * Fetches the configuration entries with one GET request that has no body, and reduces the outcome
 * to a list or nothing. ReadAllConfigs does the parsing, apart from the request.
 */
#include "client/backend/transport/remote_config_rest_api.h"

#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/transport/backend_reply.h"
#include "client/backend/transport/rest_api_utils.h"

namespace tandor {
namespace {

struct ConfigResponse {
    std::optional<std::vector<ConfigEntry>> Configs;

    BOOST_DESCRIBE_CLASS(ConfigResponse, (), (Configs), (), ())
};

}  // namespace

RemoteConfigRestAPI::RemoteConfigRestAPI(const EnvironmentSettingsProvider& environmentSettingsProvider)
    : _apiUrl(environmentSettingsProvider.GetAPIUrl()) {}

Task<std::optional<std::vector<ConfigEntry>>> RemoteConfigRestAPI::GetAllConfigs() const {
    co_return ReadAllConfigs(
        co_await RestAPIUtils::CallAPIAsync(_apiUrl, "", GET_ALL_CONFIGS_ENDPOINT, RestAPIUtils::HTTP_METHOD_GET));
}

std::optional<std::vector<ConfigEntry>> RemoteConfigRestAPI::ReadAllConfigs(
    const GenericAsyncResponse<std::string>& exchange) {
    const auto reply = BackendReply<ConfigResponse>::Read(exchange);
    // Nothing comes back both for a reply without data and for data without Configs, while a
    // Configs that is present but empty is passed on as an empty list.
    return reply.data ? reply.data->Configs : std::nullopt;
}

}  // namespace tandor
