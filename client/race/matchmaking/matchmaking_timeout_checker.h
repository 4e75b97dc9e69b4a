#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// A one-off timer for scene wiring: when it runs out it says so and destroys its own object.
class MatchmakingTimeoutChecker : public Component {
public:
    Event<> MatchmakingTimedout;

    void StartTimeout(float seconds) { StartRoutine(WaitForTimeout(seconds)); }

private:
    Routine WaitForTimeout(float seconds);
};

}  // namespace tandor
