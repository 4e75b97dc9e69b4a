#pragma once

#include "client/race/loading/load_race_helper.h"

namespace tandor {

/// The headless opponent's race loader: nobody watches it, so it shows no loading screen and downloads no racers.
class LoadRaceHelperGhostAI : public LoadRaceHelper {
public:
    void LoadRaceScene(bool isPVP, int matchmakingMembers, Callback<> playerInRoomTimeoutCallback = {}) override;

protected:
    void LoadCompletedCallback() override;
};

}  // namespace tandor
