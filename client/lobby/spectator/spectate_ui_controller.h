#pragma once

#include <memory>

#include "client/backend/records/live_event_data.h"
#include "platform/engine/http/message.h"
#include "platform/engine/objects/component.h"

namespace tandor {
namespace sim {
struct EventRaceEnded;
}

class LandingScreenUI;
class PostRaceSceen;
class PreRaceWaitingRoom;
class SpectateService;
class SpectatorAPICallManager;
class SpectatorRaceLoadingScreen;

/// Leads the spectator from the landing view through the waiting room and the race to the post-race view, and back.
/// There is one for the whole run: the menu scene's own copy destroys itself when it finds this one.
class SpectateUIController : public Component {
public:
    /// After a race's end, and between readings of an event that is still racing.
    static constexpr double RACE_END_WAIT_SECONDS = 3;

    Ref<LandingScreenUI> landingScreenUI;
    Ref<PreRaceWaitingRoom> PreRaceContainer;
    Ref<SpectatorRaceLoadingScreen> SpectatorRaceLoadingScreen;
    Ref<PostRaceSceen> PostRaceSceen;

    void ShowPreraceRoom(std::shared_ptr<LiveEventData> liveEventData);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetMenuState();
    void HideLoadingScreen();
    void FillParticipants(const LiveEventData& liveEventData);
    void OnRaceEnded(const sim::EventRaceEnded& event);
    Routine AskForThePostRace();
    void OnPostRaceLiveEvent(const HttpResponse& response);

    Ref<SpectatorAPICallManager> _apicallManager;
    Ref<SpectateService> _spectateService;
};

}  // namespace tandor
