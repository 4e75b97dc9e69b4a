/*
 * Shows either a tournament icon or a countdown, depending on whether the mode's window is open.
 * SetWindowTimer and SetActiveTournament only store values, so they must be called before
 * ConfigureButton, which applies them.
 */
#include "client/lobby/game_modes/arena_status_layout.h"

namespace tandor {

void ArenaStatusLayout::OnCreate() {
    lockedLayout->SetActive(false);
    lockedLayout->timerEndedEvent.Subscribe(*this, &ArenaStatusLayout::OnTimerEnded);
}

void ArenaStatusLayout::SetWindowTimer(bool isWindowOpened, std::int64_t nextStartTime) {
    _isWindowOpened = isWindowOpened;
    _nextStartTime = nextStartTime;
}

void ArenaStatusLayout::ConfigureButton(Callback<> timeoutEnded) {
    activeTournamentIcon->SetActive(_isWindowOpened && _hasActiveTournament && timeoutEnded);
    if (_isWindowOpened) return;

    // Stored before the timer starts, so that it is in place however soon the end is raised.
    _timerEndedCallback = std::move(timeoutEnded);
    lockedLayout->SetActive(true);
    lockedLayout->SetTimer(_nextStartTime);
}

void ArenaStatusLayout::OnTimerEnded() {
    lockedLayout->SetActive(false);
    _timerEndedCallback();
}

}  // namespace tandor
