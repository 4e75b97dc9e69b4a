#pragma once

#include <cstdint>

#include "client/lobby/game_modes/arena_status_layout.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/buttons/button_with_loader.h"

namespace tandor {

/// A game mode's button that cannot be pressed until the mode's window opens.
class GameModeButton : public BasicButton {
public:
    Ref<ArenaStatusLayout> arenaStatusLayout;

    /// Takes Unix seconds.
    void SetWindowTimer(bool isWindowOpened, std::int64_t nextStartTime) {
        _isWindowOpened = isWindowOpened;
        arenaStatusLayout->SetWindowTimer(isWindowOpened, nextStartTime);
    }

    void SetActiveTournament(bool isActive) { arenaStatusLayout->SetActiveTournament(isActive); }

    void ConfigureButton() {
        SetInteractable(_isWindowOpened);
        arenaStatusLayout->ConfigureButton({*this, [this] { SetInteractable(true); }});
    }

private:
    bool _isWindowOpened = false;
};

/// A game mode's button whose owner decides when it can be pressed.
class GameModeButtonWithLoader : public ButtonWithLoader {
public:
    Ref<ArenaStatusLayout> arenaStatusLayout;

    /// Takes Unix seconds.
    void SetWindowTimer(bool isWindowOpened, std::int64_t nextStartTime) {
        arenaStatusLayout->SetWindowTimer(isWindowOpened, nextStartTime);
    }

    void SetActiveTournament(bool isActive) { arenaStatusLayout->SetActiveTournament(isActive); }
    void ConfigureButton() { arenaStatusLayout->ConfigureButton({}); }
};

}  // namespace tandor
