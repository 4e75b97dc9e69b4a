#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Finds an opponent through the backend's queues.
class MatchmakingService : public Component {
public:
    Event<> EventSuccessfullyQueued;
    Event<> EventQueueCancelled;
    Event<const std::string&> EventMatchmakingError;

    /// Of the last match found.
    const std::string& MatchId() const { return _matchId; }

private:
    std::string _matchId;
};

}  // namespace tandor
