#pragma once

#include <optional>

#include "platform/base/date_time.h"

namespace tandor {

/// Refuses clicks once too many have followed each other closely.
class ButtonAntiSpammerSO {
public:
    /// Seconds. A longer pause between two clicks starts the count anew.
    float clickableTimeWindow = 3;
    int maxAmountOfClicksWithinTimeWindow = 60;
    int timesClicked = 0;

    /// Counts the click, and says whether it is accepted.
    bool CanClick();

    /// May be negative.
    double GetSecondsToUnlockButton() const;

    void AddClick() { ++timesClicked; }
    void ResetClicks() { timesClicked = 0; }

private:
    std::optional<DateTime> _startDateTime;
};

}  // namespace tandor
