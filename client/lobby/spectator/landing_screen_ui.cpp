/*
 * Asks the backend for the active live event again and again until one is in its pre-race or
 * racing phase, then raises OnShowPreraceScreen with it. Search starts the loop,
 * RequestActiveLiveEvent sends one request, OnActiveLiveEvent judges the reply, and AskAgain waits
 * before the next request. A failed request or the reply that no event is active ends the loop and
 * frees the button. Other error codes and other phases keep it going.
 */
#include "client/lobby/spectator/landing_screen_ui.h"

#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/transport/server_response_typed.h"
#include "client/content/balancing_manager.h"
#include "client/content/racers/drivon_data.h"
#include "client/race/spectator/spectator_api_call_manager.h"
#include "platform/base/describe.h"

namespace tandor {
namespace {

std::string VersionText() {
    return ApplicationSettings::Get().version.ToString();
}

std::string NameOf(EnvironmentKind environment) {
    return std::string(EnumName(environment));
}

EnvironmentKind SelectedEnvironment() {
    return ServiceLocator::Get<EnvironmentSettingsProvider>()->SelectedEnvironment();
}

}  // namespace

void LandingScreenUI::OnCreate() {
    _apicallManager = GetObject().Add<SpectatorAPICallManager>();
    versionNumber->SetText(VersionText() + " -- env: " + NameOf(SelectedEnvironment()));
    apiResponseText->SetText("");

    // A race cannot be loaded before the initial content is in.
    const auto content = ServiceLocator::TryGet<AddressableManager>();
    if (content && !content->InitialAssetsDownloaded()) {
        SearchForMatchButton->loading = true;
        content->OnInitialAssetsDownloadCompleted.Subscribe(*this, &LandingScreenUI::OnInitialContentDownloaded);
    }
}

void LandingScreenUI::OnStart() {
    _environment = SelectedEnvironment();
}

void LandingScreenUI::Search() {
    SearchForMatchButton->loading = true;
    // The button stays disabled for the whole search, so that a second press cannot start another
    // loop beside the first.
    SearchForMatchButton->SetInteractable(false);
    RequestActiveLiveEvent();
}

void LandingScreenUI::RequestActiveLiveEvent() {
    // The address is read anew for each request, so a change of environment counts from the next
    // one. The routine runs on the call manager, while the reply comes back to this component.
    _apicallManager->StartRoutine(_apicallManager->GetActiveLiveEvent(
        ServiceLocator::Get<EnvironmentSettingsProvider>()->GetAPIUrl(), {*this, &LandingScreenUI::OnActiveLiveEvent}));
}

void LandingScreenUI::OnActiveLiveEvent(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Error("[LandingScreenUI]::GetActiveLiveEvent() => {0}", response.error);
        apiResponseText->SetText(response.error);
        return StopLoading();
    }
    Log::Info("Get Active Live Event Received");
    Log::Info("{0}", response.body);

    const auto reply = ServerResponseTyped<LiveEventData>::Deserialize(response.body);
    // This code is not zero either, so it has to be tested before the general case below, which
    // would go on asking.
    if (reply.errorCode == NO_ACTIVE_LIVE_EVENT) {
        apiResponseText->SetText(reply.description);
        return StopLoading();
    }
    if (reply.errorCode != 0) {
        apiResponseText->SetText(WAITING_TEXT);
        StartRoutine(AskAgain());
        return;
    }

    // A reply without data gets an empty phase, which matches neither phase below and leads to
    // another request. Past that test the data is therefore known to be there.
    const std::string phase = reply.data ? reply.data->phase : "";
    if (phase == LiveEventData::PHASE_PRERACE || phase == LiveEventData::PHASE_RACE) {
        Log::Error("LiveEventData: {0}", response.body);
        // The event is copied into shared ownership because the reply ends with this method, while
        // the routine may still be waiting for the configs.
        StartRoutine(SendUserToPreraceScreen(std::make_shared<LiveEventData>(*reply.data)));
        return;
    }
    apiResponseText->SetText("Live Event's phase is = " + phase + "... calling again.");
    StartRoutine(AskAgain());
}

Routine LandingScreenUI::AskAgain() {
    // With the default of 2, the next request goes out about two seconds after the last reply, and
    // the message stays readable until then.
    co_await Delay(timeToCallAPIAgain);
    apiResponseText->SetText("");
    RequestActiveLiveEvent();
}

Routine LandingScreenUI::SendUserToPreraceScreen(std::shared_ptr<LiveEventData> liveEvent) {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    // The event is held back until all configs are in, so that its listeners can count on them.
    // Without a BalancingManager it is handed on at once.
    if (balancing && !balancing->AreAllConfigsDownloaded()) {
        Log::Error("{0}::SendUserToPreraceScreen()::Configs were not downloaded...", "LandingScreenUI");
        co_await balancing->WaitForAllConfigs();
    }
    SearchForMatchButton->SetInteractable(true);
    OnShowPreraceScreen.Raise(liveEvent);
}

// The search can be made again once this one has ended.
void LandingScreenUI::StopLoading() {
    SearchForMatchButton->loading = false;
    SearchForMatchButton->SetInteractable(true);
}

void LandingScreenUI::Show() {
    GetObject().SetActive(true);
    StopLoading();
}

void LandingScreenUI::Hide() {
    // The button is reset on hiding as well as on showing, so an ended search leaves no loading
    // state behind.
    GetObject().SetActive(false);
    StopLoading();
}

void LandingScreenUI::OnDebugSelectEnvironment(EnvironmentKind environment) {
    _environment = environment;
    // Only the label and the stored kind change here; requests take their address from the
    // settings provider.
    versionNumber->SetText(VersionText() + "--" + NameOf(environment));
}

void LandingScreenUI::OnInitialContentDownloaded() {
    apiResponseText->SetText("");
    StopLoading();
}

}  // namespace tandor
