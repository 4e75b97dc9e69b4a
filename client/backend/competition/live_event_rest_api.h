#pragma once

#include <memory>
#include <string>

#include "client/backend/records/live_event_data.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Joins and reads live events. Every callback also hears the error code.
class LiveEventRestAPI : public BaseRestAPI {
public:
    /// The event is never null on success.
    using EventCallback = ReplyCallback<int, std::shared_ptr<LiveEventData>>;

    Task<> JoinLiveEvent(std::string endpoint, JoinLiveEventRequest body, EventCallback callback);

    /// Calls back with the whole reply, envelope included.
    Task<> GetLiveEventWindows(std::string endpoint, ReplyCallback<int, Json> callback);
    Task<> GetActiveLiveEvent(std::string endpoint, EventCallback callback);
    Task<> GetLiveEventById(std::string endpoint, std::string eventId, EventCallback callback);

    static void ReadJoinLiveEvent(const Exchange& exchange, const EventCallback& callback);
    static void ReadLiveEventWindows(const Exchange& exchange, const ReplyCallback<int, Json>& callback);
    static void ReadActiveLiveEvent(const Exchange& exchange, const EventCallback& callback);
    static void ReadLiveEventById(const Exchange& exchange, const EventCallback& callback);
};

}  // namespace tandor
