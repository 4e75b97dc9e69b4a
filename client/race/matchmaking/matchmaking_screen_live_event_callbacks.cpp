/*
 * Joins a found match to the live event and turns the backend's replies into one yes or no.
 * `SendJoin` sends the stored request, and `OnJoinAnswer` then retries it, polls a pending event
 * or ends the flow through `Finish`. Each start and each finish raises `_flow`, and a reply that
 * carries an older number is dropped.
 */
#include "client/race/matchmaking/matchmaking_screen_live_event_callbacks.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/live_event_backend.h"
#include "client/backend/transport/server_response_typed.h"
#include "client/race/connection_flow.h"

namespace tandor {
namespace {

// The mask and the racer are optional; for a player without them, those fields keep their
// defaults.
CustomData MakeCustomData(const PlayerData& player, const std::string& arenaId) {
    CustomData data{.arenaId = arenaId};
    if (player.selectedMask) {
        data.maskName = player.selectedMask->maskName;
        data.maskUrl = player.selectedMask->maskUrl;
    }
    if (const auto racer = AsDrivon(player.TryGetSelectedDrivon())) {
        data.drivon = std::make_shared<DrivonData>(racer->DrivonData());
    }
    return data;
}

}  // namespace

void MatchmakingScreenLiveEventCallbacks::CallJoinLiveEventAPI(std::string matchId, std::string regionCode,
                                                               Callback<bool> callback) {
    // Stopping the routines ends the last flow's retries and polls, while the new number shuts out
    // replies to requests that were already sent.
    StopAllRoutines();
    ++_flow;
    _liveEvents = ServiceLocator::Get<LiveEventBackend>();
    _caches = ServiceLocator::Get<BackendCaches>();
    _finishCallback = std::move(callback);
    _matchId = std::move(matchId);
    _regionCode = std::move(regionCode);
    _customData =
        MakeCustomData(*ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer(), _caches->CurrentSelectedArena);

    SendConnectionFlow("live-event", "start-join-live-event");
    // Started before the first join is sent, so the time that replies take counts towards the
    // limit as well.
    StartRoutine(StopPoolingAfter(waitToStopPoolingAfterSeconds));
    SendJoin();
}

void MatchmakingScreenLiveEventCallbacks::SendJoin() {
    const int flow = _flow;
    _liveEvents->JoinLiveEvent(_customData, _matchId, _regionCode, {*this, [this, flow](int errorCode) {
                                                                        if (flow == _flow) OnJoinAnswer(errorCode);
                                                                    }});
}

// The order of the checks matters. A pending event is looked at before the code, so even a
// successful join waits for the pre-race phase. Once retries are over, a reply of 136 falls
// through: a pending event is still polled, and otherwise 136 is not 0, so the answer is no
// stream.
void MatchmakingScreenLiveEventCallbacks::OnJoinAnswer(int errorCode) {
    // Without an answer nothing says that the event will ever take the match.
    if (errorCode == UNREADABLE_REPLY) return Finish(false);
    if (errorCode == LIVE_EVENT_NOT_READY && _keepCallingJoinLiveEvent) {
        StartRoutine(RetryJoin());
        return;
    }
    const auto& event = _caches->LiveEventData;
    if (event && event->phase == LiveEventData::PHASE_PENDING) {
        StartRoutine(PollPendingEvent());
        return;
    }
    Finish(errorCode == 0);
}

// Does not end the flow. It only makes the next "not ready" reply final instead of starting
// another retry.
Routine MatchmakingScreenLiveEventCallbacks::StopPoolingAfter(float seconds) {
    co_await Delay(seconds);
    _keepCallingJoinLiveEvent = false;
}

Routine MatchmakingScreenLiveEventCallbacks::RetryJoin() {
    co_await Delay(JOIN_RETRY_SECONDS);
    SendJoin();
}

// Waits before each request and then for its reply, so one flow has at most one poll under way.
Routine MatchmakingScreenLiveEventCallbacks::PollPendingEvent() {
    const int flow = _flow;
    for (;;) {
        co_await Delay(PENDING_POLL_SECONDS);
        const CompletionSource<bool> answered;
        _liveEvents->GetActiveLiveEvent({*this, [answered](bool success) { answered.Complete(success); }});
        const bool success = co_await answered.GetTask();
        // The flow may have been replaced while the reply was awaited, and its result must not
        // finish the new one.
        if (flow != _flow) co_return;
        if (!success) co_return Finish(false);

        // An event that has moved past its pending phase without the pre-race one will not show this race.
        const auto& event = _caches->LiveEventData;
        const std::string phase = event ? event->phase : "";
        if (phase == LiveEventData::PHASE_PRERACE) co_return Finish(true);
        if (phase != LiveEventData::PHASE_PENDING) co_return Finish(false);
    }
}

// The callback is taken out before it is called, because it may start a new flow. Clearing
// `_finishCallback`, stopping routines or raising `_flow` after the call would break that new
// flow.
void MatchmakingScreenLiveEventCallbacks::Finish(bool streamed) {
    SendConnectionFlow("live-event", streamed ? "stop-join-live-event:willStream" : "stop-join-live-event:wontStream");
    StopAllRoutines();
    ++_flow;
    const Callback<bool> callback = std::exchange(_finishCallback, Callback<bool>());
    callback(streamed);
}

}  // namespace tandor
