/*
 * Asks the backend for the lowest supported version and compares the app's own with it.
 * `IsVersionValid` fetches the reply, and `IsSupportedBy` judges it and throws when it cannot,
 * which the caller turns into a pass.
 */
#include "client/backend/connectivity/version_verifier.h"

#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/backend/transport/base_rest_api.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

struct SupportedGameVersion {
    std::string version;

    BOOST_DESCRIBE_CLASS(SupportedGameVersion, (), (version), (), ())
};

}  // namespace

Task<bool> VersionVerifier::IsVersionValid() {
    // The address below needs the manager's settings, so this waits until the manager is
    // registered.
    co_await WaitUntil(ServiceLocator::ContainsInstanceOf<RestApiServicesManager>);

    const std::string url =
        BaseRestAPI::APIUrl() + ServiceLocator::Get<RestApiServicesManager>()->Settings().MinVersionUrl();
    try {
        // Awaited inside the `try`, so that errors from sending and from judging the reply both
        // end in the handler below.
        co_return IsSupportedBy(co_await Http::Send({.url = url, .headers = {{"credentials", "include"}}}));
    } catch (const std::exception& error) {
        Log::Error("Error {0}", error.what());
        co_return true;
    }
}

bool VersionVerifier::IsSupportedBy(const HttpResponse& response) {
    if (!response.Succeeded()) throw std::runtime_error(response.error);

    const auto envelope = ServerResponseTyped<SupportedGameVersion>::Deserialize(response.body);
    if (envelope.errorCode != 0) {
        Log::Error("Error during receiving the min supported version {0}", envelope.description);
        return true;
    }

    // Missing data and text that does not parse both leave this empty.
    const std::optional<Version> lowest = envelope.data ? Version::Parse(envelope.data->version) : std::nullopt;
    if (!lowest) throw std::runtime_error("The reply names no version.");
    // An app at exactly the lowest version passes.
    return ApplicationSettings::Get().version >= *lowest;
}

}  // namespace tandor
