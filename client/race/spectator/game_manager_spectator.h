#pragma once

#include "client/race/game_manager.h"

namespace tandor {

/// The spectator's game manager: every race it sees is a relay race, and it neither signs in nor starts the backend.
class GameManagerSpectator : public GameManager {
protected:
    void InitializeGameManager() override;
};

}  // namespace tandor
