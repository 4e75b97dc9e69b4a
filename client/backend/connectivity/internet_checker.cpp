/*
 * Probes the backend's health address and repeats the probe at growing intervals until it answers.
 * `WaitForConnection` loops over `IsConnected`, and `CalculateDelay` sets the pause after each
 * failed check.
 */
#include "client/backend/connectivity/internet_checker.h"

#include <algorithm>
#include <cmath>

#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/app/utilities/uri_utils.h"
#include "client/backend/transport/rest_api_utils.h"
#include "platform/base/time.h"
#include "platform/engine/http/http.h"
#include "platform/engine/storage/device.h"

namespace tandor {

Task<bool> InternetChecker::IsConnected() {
    // Spares a request that would have to run into its timeout when the device itself reports no
    // network.
    if (Device::Reachability() == NetworkReachability::NotReachable) co_return false;

    const std::string url = UriUtils::Concat(_environmentSettingsProvider->GetBaseUrl(), "/health");
    Log("Checking internet connection, url= " + url);

    const HttpResponse response = co_await Http::Send({.url = url, .timeoutSeconds = RestAPIUtils::HTTP_TIMEOUT});
    Log(response.Succeeded() ? "Connected to internet!" : "No internet connection...");
    co_return response.Succeeded();
}

Task<> InternetChecker::WaitForConnection(CancellationToken cancellationToken, std::optional<int> maxCheckIntervalSec,
                                          std::optional<int> maxAttempts, Callback<bool> onCheckInternet,
                                          int firstAttempt) {
    // `maxAttempts` is a bound on the check's number, not on the checks made here: from 1 with a
    // maximum of 3, checks 1 and 2 are made. Without a maximum the loop goes on until it connects
    // or is cancelled.
    for (int attempt = firstAttempt; !maxAttempts || attempt < *maxAttempts; ++attempt) {
        const bool connected = co_await IsConnected();
        // Comes before the return, so the callback hears of the successful check too.
        ActionExtenstionHelpers::TryInvoke(onCheckInternet, connected);
        if (connected) co_return;

        const double seconds = CalculateDelay(attempt, maxCheckIntervalSec);
        Log(Format("Waiting for internet connection... Next check in {0} seconds...", seconds));
        co_await Delay(seconds, cancellationToken);
    }
}

double InternetChecker::CalculateDelay(int attempt, std::optional<int> maxCheckIntervalSec) {
    const double seconds = std::exp2(attempt);
    // With a cap of 10, checks 0 to 4 are followed by 1, 2, 4, 8 and 10 seconds. Without a cap the
    // wait keeps doubling.
    return maxCheckIntervalSec ? std::min<double>(seconds, *maxCheckIntervalSec) : seconds;
}

void InternetChecker::Log(std::string_view message) {
    tandor::Log::Info("[InternetChecker][{0}] {1}", Time::Utc(), message);
}

}  // namespace tandor
