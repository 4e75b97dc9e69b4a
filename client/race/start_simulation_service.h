#pragma once

#include "client/race/relay/relay_link.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Starts the simulation of a race.
class StartSimulationService : public Component {
public:
    /// The game that has started is one that this client rejoined.
    Event<> OnGameStartFromReconnection;

    /// The connection of the running session; empty without one, and in a local race.
    Ref<IRelayLink> relayLink;
};

}  // namespace tandor
