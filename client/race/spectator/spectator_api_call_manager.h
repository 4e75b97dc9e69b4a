#pragma once

#include <string>

#include "platform/engine/http/message.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Asks the backend for the live event that is on, for a spectator, who has no session.
class SpectatorAPICallManager : public Component {
public:
    static constexpr const char* ACTIVE_LIVE_EVENT_PATH = "/get-active-live-event";

    /// Hands the finished exchange to the callback; an address that cannot be used ends as a connection error.
    Routine GetActiveLiveEvent(std::string apiURL, Callback<const HttpResponse&> callback);
};

}  // namespace tandor
