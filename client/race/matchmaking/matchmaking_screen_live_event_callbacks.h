#pragma once

#include <string>

#include "client/backend/records/live_event_data.h"
#include "platform/engine/objects/component.h"

namespace tandor {

struct BackendCaches;
class LiveEventBackend;

/// Offers a match that was found to the current live event, so that spectators can watch it, and says once whether
/// the race will be streamed.
///
/// While the backend is not ready it asks again every 2 s, for `waitToStopPoolingAfterSeconds`; while the event is
/// pending it reads it every second until its pre-race phase. An event that moves on without that phase, or a backend
/// that cannot be reached, means no stream.
class MatchmakingScreenLiveEventCallbacks : public Component {
public:
    /// The backend is not ready to take the match yet.
    static constexpr int LIVE_EVENT_NOT_READY = 136;
    static constexpr float JOIN_RETRY_SECONDS = 2;
    static constexpr float PENDING_POLL_SECONDS = 1;

    float waitToStopPoolingAfterSeconds = 10;

    /// Calls back at most once, with whether the race will be streamed. A new start forgets the last one's callback.
    void CallJoinLiveEventAPI(std::string matchId, std::string regionCode, Callback<bool> callback);

protected:
    void OnEnable() override { _keepCallingJoinLiveEvent = true; }

private:
    void SendJoin();
    void OnJoinAnswer(int errorCode);
    Routine StopPoolingAfter(float seconds);
    Routine RetryJoin();
    Routine PollPendingEvent();
    void Finish(bool streamed);

    bool _keepCallingJoinLiveEvent = true;
    Ref<LiveEventBackend> _liveEvents;
    Ref<BackendCaches> _caches;
    Callback<bool> _finishCallback;
    CustomData _customData;
    std::string _matchId;
    std::string _regionCode;
    /// Counts the flows, so that the answers of a finished one are ignored.
    int _flow = 0;
};

}  // namespace tandor
