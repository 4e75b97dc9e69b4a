#pragma once

#include "client/race/loading/load_race_helper.h"

namespace tandor {

/// Loads the race that a spectator watches: no versus screen of its own, and it waits for the racers to count
/// themselves in without ever counting itself.
class LoadRaceHelperSpectator : public LoadRaceHelper {
public:
    /// How long the racers may take, from the start of the load, before the callback is called.
    static constexpr double JOIN_WATCH_SECONDS = 30;

    void LoadRaceScene(bool isPVP, int matchmakingMembers, Callback<> playerInRoomTimeoutCallback = {}) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    Routine OnPlayerLoadedScene() override;

private:
    Routine WatchTheJoin();

    RoutineHandle _load;
};

}  // namespace tandor
