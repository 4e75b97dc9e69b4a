#include "client/race/loading/load_race_helper_spectator.h"

#include "client/app/service_locator.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/race/relay/photon_room_service.h"

namespace tandor {

void LoadRaceHelperSpectator::OnCreate() {
    LoadRaceHelper::OnCreate();
    ServiceLocator::Register<LoadRaceHelperSpectator>(*this);
}

void LoadRaceHelperSpectator::OnDestroy() {
    if (ServiceLocator::TryGet<LoadRaceHelperSpectator>().Get() == this) ServiceLocator::Unregister(*this);
    LoadRaceHelper::OnDestroy();
}

void LoadRaceHelperSpectator::LoadRaceScene(bool isPVP, int matchmakingMembers,
                                            Callback<> playerInRoomTimeoutCallback) {
    _loadCompleted = _loadCancelled = _alreadySetRoomProperty = false;
    _playerInRoomTimeoutCallback = std::move(playerInRoomTimeoutCallback);
    _membersInRoom = matchmakingMembers;
    _isSpectator = true;

    StopAllRoutines();
    LoadDrivonsIfNeeded();
    // The waiting room shows the spectator's own loading screen, so there is no screen to wait for.
    _load = StartRoutine(Load(isPVP, Task<>()));
    StartRoutine(WatchTheJoin());
}

Routine LoadRaceHelperSpectator::WatchTheJoin() {
    co_await RealDelay(JOIN_WATCH_SECONDS);
    if (_loadCompleted) co_return;
    // A load that ended later would put the race over the menu that the callback has gone back to.
    _loadCancelled = true;
    _load.Stop();
    ActionExtenstionHelpers::TryInvoke(_playerInRoomTimeoutCallback);
}

// The spectator never writes the count, so it is never taken for a racer.
Routine LoadRaceHelperSpectator::OnPlayerLoadedScene() {
    const auto room = ServiceLocator::Get<PhotonRoomService>();
    for (;;) {
        const std::optional<int> loaded = room->IntProperty(PLAYERS_WITH_LOADED_SCENE);
        if (loaded) {
            Log::Info("[LoadRaceHelper]::WaitPlayersToLoadScene()::clients with scene loaded: {0}/{1}", *loaded,
                      _membersInRoom);
            if (*loaded >= _membersInRoom) co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace tandor
