#pragma once

#include <optional>
#include <string_view>

#include "client/app/settings/environment_settings_provider.h"
#include "platform/base/task.h"

namespace tandor {

/// Tells whether the backend can be reached, and waits until it can.
class InternetChecker : public Tracked {
public:
    explicit InternetChecker(Ref<EnvironmentSettingsProvider> environmentSettingsProvider)
        : _environmentSettingsProvider(std::move(environmentSettingsProvider)) {}

    Task<bool> IsConnected();

    /// Checks at growing intervals. It also ends normally when the attempts run out; cancelling raises `Canceled`.
    /// `firstAttempt` goes on with a schedule whose earlier checks were made already; `maxAttempts` counts those too.
    Task<> WaitForConnection(CancellationToken cancellationToken = {}, std::optional<int> maxCheckIntervalSec = {},
                             std::optional<int> maxAttempts = {}, Callback<bool> onCheckInternet = {},
                             int firstAttempt = 0);

    /// Seconds to wait after the check of that number, counted from 0.
    static double CalculateDelay(int attempt, std::optional<int> maxCheckIntervalSec);

private:
    static void Log(std::string_view message);

    Ref<EnvironmentSettingsProvider> _environmentSettingsProvider;
};

}  // namespace tandor
