#pragma once

#include "client/lobby/game_modes/arena_status_layout.h"
#include "client/screens/buttons/button_with_loader.h"

namespace tandor {

/// A game mode's button whose owner decides when it can be pressed.
class GameModeButtonWithLoader : public ButtonWithLoader {
public:
    Ref<ArenaStatusLayout> arenaStatusLayout;

    void SetActiveTournament(bool isActive) { arenaStatusLayout->SetActiveTournament(isActive); }
    void ConfigureButton() { arenaStatusLayout->ConfigureButton({}); }
};

}  // namespace tandor
