/*
 * Resets the state of the race load and runs it with an empty task in place of any other work.
 */
#include "client/race/ghost/load_race_helper_ghost_ai.h"

namespace tandor {

void LoadRaceHelperGhostAI::LoadRaceScene(bool isPVP, int matchmakingMembers, Callback<> playerInRoomTimeoutCallback) {
    _playerInRoomTimeoutCallback = std::move(playerInRoomTimeoutCallback);
    _membersInRoom = matchmakingMembers;
    _loadCompleted = _loadCancelled = _alreadySetRoomProperty = false;

    // Ends an earlier load first, so that two never run together.
    StopAllRoutines();
    StartRoutine(Load(isPVP, Task<>{}));
}

void LoadRaceHelperGhostAI::LoadCompletedCallback() {
    StopAllRoutines();
    _loadCompleted = true;
}

}  // namespace tandor
