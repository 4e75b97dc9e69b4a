#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Remembers how well the player has been doing against the AI, and tells each race whether hard mode is on.
class AIWinRateController : public Component {
public:
    static constexpr const char* CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY =
        "current_percentage_to_activate_hard_mode";

    bool HardModeActivated() const { return _currentPercentageToActivateHardMode >= 100; }

    // Both do nothing unless the balancing manager's constants have `AI_WIN_RATE_ENABLED`.

    void CheckHardModeActivation() const;
    /// Adds to the percentage, which stays between 0 and 100.
    void SetCurrentPercentage(int toSum);

protected:
    void OnCreate() override;

private:
    void Store() const;

    int _currentPercentageToActivateHardMode = 0;
};

}  // namespace tandor
