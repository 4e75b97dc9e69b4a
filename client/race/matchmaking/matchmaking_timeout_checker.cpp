/*
 * Waits without blocking the frame, and raises the event before the destruction so that
 * subscribers still find the object.
 */
#include "client/race/matchmaking/matchmaking_timeout_checker.h"

#include "platform/engine/objects/object.h"

namespace tandor {

Routine MatchmakingTimeoutChecker::WaitForTimeout(float seconds) {
    co_await Delay(seconds);
    MatchmakingTimedout.Raise();
    GetObject().Destroy();
}

}  // namespace tandor
