/*
 * Times how long the game stays paused and switches to the login screen when that reaches the
 * limit. Initialize arms it by storing the limit; OnPauseChanged(true) then notes the clock, and
 * OnPauseChanged(false) takes that time back and compares.
 */
#include "client/accounts_view/login/inactivity_relogin_handler.h"

#include "client/accounts_view/login/login_screen.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/settings/application_settings.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/time.h"

namespace tandor {

void InactivityReloginHandler::Initialize() {
    const auto config = RemoteConfigs::TryGet<InactivityReloginCofig>();
    if (config && ApplicationSettings::Get().platform == BuildPlatform::Phone) {
        _inactivityTimeLimit = config->InactivityTimeLimit;
    } else {
        SetEnabled(false);
    }
}

void InactivityReloginHandler::OnPauseChanged(bool pauseStatus) {
    if (!_inactivityTimeLimit) return;
    if (pauseStatus) {
        _startPauseTime = Time::ClockSeconds();
        return Log::Info("Application paused. Starting inactivity timer.");
    }
    if (!_startPauseTime) return;

    // The exchange clears the start, so a second resume in a row finds none. Subtracting as double
    // before narrowing to float keeps the precision when the clock value is large.
    const auto elapsed = static_cast<float>(Time::ClockSeconds() - *std::exchange(_startPauseTime, std::nullopt));
    Log::Info("User was inactive for {0} seconds in background.", elapsed);
    // With a limit of 300, a pause of 299.5 seconds changes nothing and one of 300 switches.
    if (elapsed < static_cast<float>(*_inactivityTimeLimit)) return;

    Log::Info("User is being moved to LoginScreen due to inactivity.");
    TandorScreenManager::SwitchTo<LoginScreen>();
}

}  // namespace tandor
