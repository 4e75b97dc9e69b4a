#pragma once

#include <memory>
#include <string>

#include "client/app/settings/environment_config.h"
#include "client/backend/records/live_event_data.h"
#include "platform/engine/http/message.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

class SpectatorAPICallManager;

/// The spectator's first view: it looks for the live event that is on, and hands it on once its racers are ready or
/// racing.
class LandingScreenUI : public Component {
public:
    static constexpr int NO_ACTIVE_LIVE_EVENT = 134;
    static constexpr const char* WAITING_TEXT = "Waiting for a game to start";

    Ref<ui::Button> SearchForMatchButton;
    float timeToCallAPIAgain = 2;
    Ref<ui::Label> apiResponseText;
    Ref<ui::Label> versionNumber;
    /// With the event, once it is in its pre-race or racing phase.
    Event<std::shared_ptr<LiveEventData>> OnShowPreraceScreen;

    void Search();
    void Show();
    void Hide();
    void OnDebugSelectEnvironment(EnvironmentKind environment);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void RequestActiveLiveEvent();
    void OnActiveLiveEvent(const HttpResponse& response);
    Routine AskAgain();
    Routine SendUserToPreraceScreen(std::shared_ptr<LiveEventData> liveEvent);
    void StopLoading();
    void OnInitialContentDownloaded();

    Ref<SpectatorAPICallManager> _apicallManager;
    EnvironmentKind _environment = EnvironmentKind::None;
};

void BuildLayout(LandingScreenUI& landing);

}  // namespace tandor
