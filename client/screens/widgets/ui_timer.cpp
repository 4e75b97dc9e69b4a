/*
 * Counts the seconds since StartTimer and writes them to a label once a second.
 */
#include "client/screens/widgets/ui_timer.h"

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "platform/base/time.h"

namespace tandor {

void UITimer::OnStart() {
    SetActive(!ServiceLocator::Get<EnvironmentSettingsProvider>()->IsProduction());
}

void UITimer::StartTimer() {
    StopTimer();
    // Each tick subtracts this start from the clock, so late ticks do not add up to an error.
    StartRoutine(Tick(Time::Utc().UnixSeconds()));
}

void UITimer::StopTimer() {
    StopAllRoutines();
    SetTimerText(0);
}

Routine UITimer::Tick(std::int64_t startTime) {
    while (true) {
        co_await Delay(1);
        SetTimerText(Time::Utc().UnixSeconds() - startTime);
    }
}

void UITimer::SetTimerText(std::int64_t seconds) {
    const char* pattern = showHours ? "{0:D2}h : {1:D2}m : {2:D2}s" : showMinutes ? "{1:D2}m : {2:D2}s" : "{2:D2}s";
    // 3725 seconds read "01h : 02m : 05s" with hours on; hours wrap after 23.
    timerText->SetText(Format(pattern, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

}  // namespace tandor
