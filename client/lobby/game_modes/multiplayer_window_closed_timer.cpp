/*
 * Writes the time left until a start time into a label and raises timerEndedEvent once the clock
 * reaches it. SetTimer shows the first value at once and leaves later ones to the CountDown
 * routine.
 */
#include "client/lobby/game_modes/multiplayer_window_closed_timer.h"

#include "client/app/time/tandor_awaiter.h"
#include "client/app/time/time_service.h"
#include "client/lobby/game_modes/time_left.h"
#include "platform/base/text.h"

namespace tandor {

void MultiplayerWindowClosedTimer::SetTimer(std::int64_t nextStartTime, std::optional<std::string> text) {
    // Ends an earlier countdown, which would otherwise write to the same label and raise the event
    // as well.
    StopAllRoutines();
    _nextStartTime = nextStartTime;
    if (nextStartTime == 0) return timerText->SetText(text.value_or("Multiplayer is not available..."));

    SetTimerText(nextStartTime - TimeService::NowLong());
    StartRoutine(CountDown());
}

void MultiplayerWindowClosedTimer::SetTimerText(std::int64_t secondsToStart) {
    // Shows the two largest units that matter: 93,784 seconds give 01d : 02h, and 184 give 03m :
    // 04s.
    const TimeLeft left = TimeLeft::Of(secondsToStart);
    if (left.days > 0) {
        timerText->SetText(Format(OPENS_IN_TEXT_WITH_DAYS, left.days, left.hours));
    } else if (left.hours > 0) {
        timerText->SetText(Format(OPENS_IN_TEXT_WITHOUT_DAYS, left.hours, left.minutes));
    } else {
        timerText->SetText(Format(OPENS_IN_TEXT_WITHOUT_HOURS, left.minutes, left.seconds));
    }
}

Routine MultiplayerWindowClosedTimer::CountDown() {
    // A start time that has already passed skips the loop, and the event is raised without a wait.
    while (TimeService::NowLong() < _nextStartTime) {
        co_await TandorAwaiter::HalfSecondCoroutine();
        SetTimerText(_nextStartTime - TimeService::NowLong());
    }
    timerEndedEvent.Raise();
}

}  // namespace tandor
