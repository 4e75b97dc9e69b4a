#pragma once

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

    Event<> RaceLoaded;
    Event<> MenuLoaded;
    Template SpectatorViewEntityTemplate;
    std::string RoomName;
    bool IsSpectating = false;
    Ref<MultiplayerSpectatorView> Spectator;

    void StartPhotonConnectionToSpectate(std::string roomName, std::string regionId, std::string appId);
    void CreateSpectatorEntity();
    void LoadMenuSpectatorScene();
    void Disconnect() { LoadMenuSpectatorScene(); }
};

}  // namespace tandor
