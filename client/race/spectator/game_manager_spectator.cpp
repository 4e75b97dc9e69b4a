/*
 * Marks the game as multiplayer before announcing that it is initialized.
 */
#include "client/race/spectator/game_manager_spectator.h"

namespace tandor {

void GameManagerSpectator::InitializeGameManager() {
    SetMultiplayer(true);
    AllowSimulationChecksumInterval();
    OnGameInitialized();
}

}  // namespace tandor
