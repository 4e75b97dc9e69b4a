#pragma once

#include <string>

#include "client/backend/records/betting_round_data.h"
#include "client/backend/records/live_event_data.h"
#include "client/backend/transport/reply_callback.h"
#include "platform/base/callback.h"
#include "platform/base/json.h"
#include "platform/base/task.h"

namespace tandor {

/// The backend's operations on live events and their bets. All call back after a failure too; one with no readable
/// reply leaves `LiveEventData` as it is. `BEServicesManager` answers them, and is registered as this too, for the
/// views that only ask of live events.
class LiveEventBackend {
public:
    virtual ~LiveEventBackend() = default;

    /// Calls back with the error code: `UNREADABLE_REPLY` when there is none to tell.
    virtual void JoinLiveEvent(const CustomData& customData, const std::string& matchId, const std::string& regionCode,
                               Callback<int> callback) = 0;
    virtual void GetActiveLiveEvent(Callback<bool> callback) = 0;
    virtual void GetLiveEventById(const std::string& eventId, Callback<bool> callback) = 0;
    /// Calls back with the whole reply, or null.
    virtual void GetLiveEventWindows(Callback<const Json&> callbackWithData) = 0;
    virtual Task<EnvelopeResponse<BettingRoundData>> GetBettingRoundByLiveEventID(std::string liveEventId) = 0;
    /// Calls back with an object, or null.
    virtual void GetBettingLiveSummary(const std::string& bettingRoundId, Callback<const Json&> callback) = 0;
};

}  // namespace tandor
