#pragma once

#include "platform/sim/session/event_dispatcher.h"

namespace tandor::sim {

class SimGame;

/// The client's subscriptions to races: their events, the input poll, and the life of each game.
class SimDispatcher : public EventDispatcher {
public:
    /// Frame 0 exists, and the local players may send their records.
    Event<SimGame&> GameStarted;

    /// An update is over, so views can catch up with the frames.
    Event<SimGame&> GameUpdated;
    Event<SimGame&> GameStopped;
};

}  // namespace tandor::sim
