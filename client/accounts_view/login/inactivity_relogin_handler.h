#pragma once

#include <optional>

#include "platform/engine/objects/component.h"

namespace tandor {

/// Sends the player back to the login screen when the game returns from a long time in the background.
class InactivityReloginHandler : public Component {
public:
    /// Reads the limit from the remote configuration. Without one, or off a phone, it switches itself off.
    void Initialize();
    void OnPauseChanged(bool pauseStatus);

protected:
    void OnPause(bool paused) override { OnPauseChanged(paused); }

private:
    /// Seconds; none until it is armed.
    std::optional<int> _inactivityTimeLimit;
    /// None unless paused, so that a resume by itself counts for nothing.
    std::optional<double> _startPauseTime;
};

}  // namespace tandor
