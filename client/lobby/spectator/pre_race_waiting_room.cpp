/*
 * Runs a countdown and a room connection side by side, and starts loading the race when both are
 * done. Show resets the state, starts the countdown routine and asks SpectateService to connect.
 * The countdown compares the event's end of pre-race with the server's clock, and at zero hands
 * over to WaitToStartSpectating. That routine waits for the flag set by OnJoinedRoom, then loads
 * the race scene and swaps this view for the loading screen.
 */
#include "client/lobby/spectator/pre_race_waiting_room.h"

#include <cmath>

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/settings/rest_api_settings.h"
#include "client/app/utilities/uri_utils.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/loading/load_race_helper_spectator.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/base/json.h"
#include "platform/base/time.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

/// The server's time in Unix seconds, or why it could not be read.
struct ServerTime {
    std::optional<std::int64_t> seconds;
    std::string error;
};

// A failed request, a body that is not valid JSON and a reply without a numeric timestamp each
// give an error and leave the seconds unset.
ServerTime ReadServerTime(const HttpResponse& response) {
    if (!response.Succeeded()) return {.error = response.error};
    try {
        const Json reply = Json::Parse(response.body);
        const Json& timestamp = reply["data"]["timestamp"];
        if (timestamp.IsNumber()) return {.seconds = timestamp.As<std::int64_t>()};
    } catch (const JsonError& error) {
        return {.error = error.what()};
    }
    return {.error = "The reply has no timestamp."};
}

}  // namespace

std::string PreRaceWaitingRoom::TimerText(std::int64_t seconds) {
    // A deadline already past shows as "0:00". There are no hours: 3725 seconds give 62 and 5, so
    // "62:05".
    seconds = std::max<std::int64_t>(seconds, 0);
    return Format("{0:0}:{1:00}", seconds / 60, seconds % 60);
}

void PreRaceWaitingRoom::OnEnable() {
    // The end of the countdown replaces this text, so it is put back for the next showing.
    subtitle->SetText(SUBTITLE_SUPPORT_TEXT);
}

void PreRaceWaitingRoom::Show(std::shared_ptr<LiveEventData> liveEventData, std::string environmentPhotonAPPID) {
    GetObject().SetActive(true);
    timerOnGoingLayout->SetActive(true);
    timerFinishedLayout->SetActive(false);
    _liveEventData = std::move(liveEventData);
    _environmentPhotonAPPID = std::move(environmentPhotonAPPID);
    // A join from an earlier showing must not count for this event's room.
    _onRoomWasJoined = false;
    ShowParticipants();

    // Show may come again while a countdown runs; stopping the old one keeps two from writing the
    // same label.
    checkPreraceTimerRoutine.Stop();
    checkPreraceTimerRoutine = StartRoutine(CheckLiveEventPreraceTimer());
    ServiceLocator::Get<SpectateService>()->StartPhotonConnectionToSpectate(
        _liveEventData->raceId, _liveEventData->regionCode, _environmentPhotonAPPID);

    const auto room = ServiceLocator::Get<PhotonRoomService>();
    // Dropped first, so that a repeated Show leaves one subscription.
    room->EventJoinedRoom.Unsubscribe(*this);
    room->EventJoinedRoom.Subscribe(*this, &PreRaceWaitingRoom::OnJoinedRoom);
}

void PreRaceWaitingRoom::ShowParticipants() {
    if (!participantsList) return;
    participantsList->GetObject().DestroyChildren();
    for (const ParticipantsPreRaceData& participant : _liveEventData->participantsPreRaceData) {
        AddParticipantCard(*participantsList, participant);
    }
}

void PreRaceWaitingRoom::OnJoinedRoom() {
    ServiceLocator::Get<PhotonRoomService>()->EventJoinedRoom.Unsubscribe(*this);
    _onRoomWasJoined = true;
}

Routine PreRaceWaitingRoom::CheckLiveEventPreraceTimer() {
    for (;;) {
        const std::int64_t now = co_await RequestCurrentTimeSequence();
        const std::int64_t remaining = _liveEventData->preraceEndAt - now;
        // With preraceEndAt at 1000 and the server at 998 it shows "0:02"; at 1000 it shows "0:00"
        // and the loop ends.
        SetTimerText(remaining);
        if (remaining <= 0) break;
        co_await Delay(SERVER_TIME_PAUSE_SECONDS);
    }
    timerFinishedLayout->SetActive(true);
    timerOnGoingLayout->SetActive(false);
    subtitle->SetText(SUBTITLE_RAIDER_GETTING_READY_TEXT);
    StartRoutine(WaitToStartSpectating());
}

// When the server's time cannot be read, the error is logged and the device's UTC clock stands in,
// so the countdown goes on.
Task<std::int64_t> PreRaceWaitingRoom::RequestCurrentTimeSequence() {
    HttpResponse response;
    try {
        const std::string url = UriUtils::Concat(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetAPIUrl(),
                                                 RestApitSettingsScriptableObject::Get().GetCurrentTimeEndPoint());
        response = co_await Http::Send({.url = url});
    } catch (const std::invalid_argument& error) {
        response.error = error.what();
    }
    const ServerTime time = ReadServerTime(response);
    if (time.seconds) co_return *time.seconds;
    Log::Error("[GetServerCurrentTime] Failed: {0}", time.error);
    co_return Time::Utc().UnixSeconds();
}

void PreRaceWaitingRoom::SetTimerText(std::int64_t seconds) {
    timer->SetText(TimerText(seconds));
}

Routine PreRaceWaitingRoom::WaitToStartSpectating() {
    co_await Delay(timeToWaitToLoadGame);
    // The join may come before or after the countdown ends; an earlier one has already set the
    // flag and passes at once.
    co_await WaitUntil([this] { return _onRoomWasJoined; });

    const int members = static_cast<int>(_liveEventData->participantsPreRaceData.size());
    ServiceLocator::Get<LoadRaceHelperSpectator>()->LoadRaceScene(true, members,
                                                                  {*this, &PreRaceWaitingRoom::OnPlayerInRoomTimeout});
    const Ref<SpectatorRaceLoadingScreen> loading = spectatorRaceLoadingScreen;
    loading->GetObject().SetActive(true);
    static_cast<IScreen&>(*loading).Initialize(ScreenContext{});
    loading->Show();
    // Last, since it ends this routine.
    Hide();
}

void PreRaceWaitingRoom::OnPlayerInRoomTimeout() {
    ServiceLocator::Get<PhotonConnectionService>()->Disconnect();
    // Leads to the controller's SetMenuState, which also hides the loading screen that
    // WaitToStartSpectating has shown.
    ReturnToMainMenu.Raise();
}

void PreRaceWaitingRoom::Hide() {
    GetObject().SetActive(false);
    checkPreraceTimerRoutine.Stop();
}

}  // namespace tandor
