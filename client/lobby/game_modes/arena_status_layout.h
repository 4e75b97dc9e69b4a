#pragma once

#include <cstdint>

#include "client/lobby/game_modes/multiplayer_window_closed_timer.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Shows on a game mode's button that a tournament is running, or how long the mode stays closed.
class ArenaStatusLayout : public Component {
public:
    Ref<Object> activeTournamentIcon;
    Ref<MultiplayerWindowClosedTimer> lockedLayout;

    void SetActiveTournament(bool hasActiveTournament) { _hasActiveTournament = hasActiveTournament; }
    /// Takes Unix seconds.
    void SetWindowTimer(bool isWindowOpened, std::int64_t nextStartTime);

    /// The tournament's icon shows only when a callback is given.
    void ConfigureButton(Callback<> timeoutEnded);

protected:
    void OnCreate() override;

private:
    void OnTimerEnded();

    bool _hasActiveTournament = false;
    bool _isWindowOpened = true;
    std::int64_t _nextStartTime = 0;
    Callback<> _timerEndedCallback;
};

}  // namespace tandor
