#pragma once

#include <memory>

#include "platform/engine/objects/object.h"
#include "platform/relay/relay_client.h"

namespace tandor {

class PhotonConnectionService;
class PhotonRoomService;

/// Decides whether a race can be resumed when its relay connection drops, and resumes it: it waits for the internet,
/// asks the backend whether the race still exists, rejoins the room and restarts the race that it had there.
class PhotonReconnectionService : public Component, public relay::ConnectionCallbacks {
public:
    static constexpr int MAX_INTERNET_CHECKS = 10;
    /// A relay that is gone while the internet is not would otherwise be tried for ever: each try times out as a
    /// hiccup, and the backend still knows the race, which only the lost relay could have settled. A try that the
    /// room refuses counts as well.
    static constexpr int MAX_RECOVERY_ATTEMPTS = 10;

    /// The race cannot be resumed.
    Event<> ConnectionLost;
    /// The match is over for this client while no race scene is there to leave.
    Event<> MatchLostOutsideRace;

    /// Whether a drop for this cause may be a hiccup of the network.
    static bool CanRecoverFromDisconnect(relay::DisconnectCause cause);

    /// Back into the room: rejoin, else to the master, else a new connection.
    void Recover();

    void OnDisconnected(relay::DisconnectCause cause) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Arm();
    /// From that check of the schedule on.
    Routine WaitForInternet(int firstCheck);
    /// The room refused the way back with a code that nothing else answers: the next try comes at the time of the
    /// next check.
    Routine TryAgainLater();
    void OnInternetChecked(bool connected);
    Routine TryToReconnect();
    /// A cascade that got no further than the master server goes on into the room from there.
    Routine JoinFromMaster();
    void JoinRecordedRoom();
    void OnJoinedRoom();
    void OnJoinRoomFailed(std::int16_t code);
    void StopListeningToRoom();
    /// The way out when the race cannot go on: the menu from a race, else the lobby.
    void ReturnToMenu();
    /// Stops recovering, and leaves the race.
    void GiveUp();

    std::shared_ptr<relay::RelayClient> _client;
    relay::ClientSettings _appSettings;
    Ref<PhotonConnectionService> _connection;
    Ref<PhotonRoomService> _room;
    bool _recovering = false;
    bool _internetFound = false;
    int _recoveryAttempts = 0;
    /// The internet checks made since the drop.
    int _checksMade = 0;
    /// The wait for the internet, or for the next try.
    RoutineHandle _waiting;
    /// A try that waits for the backend to say whether the race still runs.
    RoutineHandle _reconnecting;
};

}  // namespace tandor
