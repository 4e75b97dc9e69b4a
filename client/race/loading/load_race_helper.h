#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/task.h"
#include "platform/engine/objects/component.h"

namespace tandor {

class DrivonsAddressablesManager;
struct RoomPlayer;

/// Takes the client from the lobby into the race scene. In a multiplayer race it first waits for the others to load.
class LoadRaceHelper : public Component {
public:
    /// The room property that counts the players who have the scene ready.
    static constexpr const char* PLAYERS_WITH_LOADED_SCENE = "PLAYERS_WITH_LOADED_SCENE";

    /// A load has begun. Whoever shows the versus screen for it hands back the wait for the screen to be shown, which
    /// the race scene's activation waits for; when nobody does, there is nothing to wait for.
    Event<Task<>&> LoadStarted;
    /// The race scene could not be loaded, and the player has been told.
    Event<> LoadFailed;

    /// The callback is for a scene that fails to load.
    virtual void LoadRaceScene(bool isPVP, int matchmakingMembers, Callback<> playerInRoomTimeoutCallback = {});

    /// False when it is too late.
    bool CancelLoadRace();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Counts this client in, and waits for the others, or for the time limit.
    virtual Routine OnPlayerLoadedScene();
    virtual void LoadCompletedCallback();

    /// Waits for the room to count every member, and then a little longer; or else for the time limit.
    Routine WaitForEveryone(std::int64_t startSeconds);

    /// The live event's pre-race phase in a multiplayer race, the racers, the scene, the handshake and the start, and
    /// the activation once `screenShown` has ended.
    Routine Load(bool isPVP, Task<> screenShown);

    bool _isSpectator = false;
    Callback<> _playerInRoomTimeoutCallback;
    bool _loadCompleted = false;
    bool _loadCancelled = false;
    bool _alreadySetRoomProperty = false;
    int _membersInRoom = 0;

    void LoadDrivonsIfNeeded();

private:
    static Routine WaitForPrerace();
    Routine WaitForDrivons(double deadline);
    void OnLoadFailed(const std::string& error);
    void OnMasterPlayerSwitched(const RoomPlayer& newMasterClient);

    std::shared_ptr<DrivonsAddressablesManager> _drivonsAddressablesManager;
};

}  // namespace tandor
