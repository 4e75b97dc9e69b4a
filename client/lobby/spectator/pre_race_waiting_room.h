#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/backend/records/live_event_data.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

class SpectatorRaceLoadingScreen;
struct RestApitSettingsScriptableObject;

/// Where a spectator waits while a live event's racers get ready: a countdown to the race against the server's clock,
/// the racers, and the connection to the race's room made meanwhile. When both are done the race starts loading.
class PreRaceWaitingRoom : public Component {
public:
    static constexpr const char* SUBTITLE_RAIDER_GETTING_READY_TEXT = "Raiders are getting ready now!";
    static constexpr const char* SUBTITLE_SUPPORT_TEXT = "Support now by choosing a player below";
    /// Between two readings of the server's clock, so that the countdown does not ask it back to back.
    static constexpr double SERVER_TIME_PAUSE_SECONDS = 0.5;

    Ref<Object> timerOnGoingLayout;
    Ref<Object> timerFinishedLayout;
    Ref<ui::Label> subtitle;
    Ref<ui::Label> timer;
    Ref<SpectatorRaceLoadingScreen> spectatorRaceLoadingScreen;
    float timeToWaitToLoadGame = 2;
    /// The racers of the event, filled when it is shown.
    Ref<ui::Box> participantsList;
    Event<> ReturnToMainMenu;

    void Show(std::shared_ptr<LiveEventData> liveEventData, std::string environmentPhotonAPPID);
    void Hide();

    /// Minutes without a leading zero: "2:05".
    static std::string TimerText(std::int64_t seconds);

protected:
    void OnEnable() override;

private:
    Routine CheckLiveEventPreraceTimer();
    Task<std::int64_t> RequestCurrentTimeSequence();
    Routine WaitToStartSpectating();
    void OnJoinedRoom();
    void OnPlayerInRoomTimeout();
    void SetTimerText(std::int64_t seconds);
    void ShowParticipants();

    std::shared_ptr<LiveEventData> _liveEventData;
    std::string _environmentPhotonAPPID;
    RoutineHandle checkPreraceTimerRoutine;
    bool _onRoomWasJoined = false;
};

void BuildLayout(PreRaceWaitingRoom& room);

/// One racer of the event in the room's list.
void AddParticipantCard(ui::Box& list, const ParticipantsPreRaceData& participant);

}  // namespace tandor
