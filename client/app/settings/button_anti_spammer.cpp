/*
 * Compares each click with the one before it. A refused click moves the remembered time too, so a
 * blocked button needs a pause longer than the window, measured from the last attempt.
 */
#include "client/app/settings/button_anti_spammer.h"

#include <cmath>
#include <utility>

#include "platform/base/time.h"

namespace tandor {

bool ButtonAntiSpammerSO::CanClick() {
    const DateTime now = Time::Local();
    const std::optional<DateTime> previous = std::exchange(_startDateTime, now);
    if (previous && now.SecondsSince(*previous) > clickableTimeWindow) {
        ResetClicks();
        return true;
    }

    const bool accepted = !previous || timesClicked < maxAmountOfClicksWithinTimeWindow;
    AddClick();
    return accepted;
}

double ButtonAntiSpammerSO::GetSecondsToUnlockButton() const {
    // With a window of 3 and the last click 1 second ago, this gives -1 + 3 = 2.
    return _startDateTime.value_or(DateTime()).SecondsSince(Time::Local()) + std::trunc(clickableTimeWindow);
}

}  // namespace tandor
