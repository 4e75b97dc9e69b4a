#pragma once

#include <cstdint>
#include <string>

#include "platform/base/event.h"
#include "platform/engine/objects/object.h"

namespace tandor {

class MultiplayerSpectatorView;

/// Watches a live event's race without taking part: joins its room under the shared spectator id, makes the view that
/// follows the racers, and takes the spectator back to its menu. Only the spectator client registers one.
class SpectateService : public Component {
public:
    static constexpr const char* USER_ID_SPECTATOR = "Spectator";
    static constexpr const char* MENU_SPECTATOR_SCENE = "MenuSpectator";
    /// The relay lets spectators into rooms that exist, and the racers may not have made the event's room yet.
    static constexpr double JOIN_RETRY_SECONDS = 1;

    Event<> RaceLoaded;
    Event<> MenuLoaded;
    Template SpectatorViewEntityTemplate;
    std::string RoomName;
    bool IsSpectating = false;
    /// The view made from `SpectatorViewEntityTemplate`, which gives itself here as it is created.
    Ref<MultiplayerSpectatorView> Spectator;
    /// What the spectator's menu scene is built from; set by the program.
    Template MenuSpectatorScene;

    void StartPhotonConnectionToSpectate(std::string roomName, std::string regionId, std::string appId);
    void CreateSpectatorEntity();
    /// For the spectator view as it is created: it is `Spectator` from now on, until its object is destroyed.
    void AdoptSpectator(Ref<MultiplayerSpectatorView> view, Object& object);
    /// Ends when the menu has loaded.
    Task<> LoadMenuSpectatorScene();
    void Disconnect() { LoadMenuSpectatorScene(); }

protected:
    void OnCreate() override;
    void OnStart() override { MenuLoaded.Raise(); }
    void OnDestroy() override;

private:
    void OnConnectedToMaster();
    void OnJoinedRoom();
    void OnJoinRoomFailed(std::int16_t code);
    Routine JoinAgain();
    void OnLeftRoom();
    void DestroySpectatorView();
    void LeaveRelay();

    Ref<Object> _spectatorObject;
};

}  // namespace tandor
