#pragma once

#include "client/app/service_locator.h"
#include "client/race/relay/relay_link.h"
#include "platform/base/run_local.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Starts the simulation of a race.
class StartSimulationService : public Component {
public:
    /// Called just before a relay race starts.
    static Callback<>& afterEnterToRace() {
        static RunLocal<Callback<>> callback;
        return *callback;
    }

    /// The game that has started is one that this client rejoined.
    Event<> OnGameStartFromReconnection;

    /// The last start was a rejoin of a running game.
    bool FromReconnection = false;

    /// The connection of the running session; empty without one, and in a local race.
    Ref<IRelayLink> relayLink;

    /// Starts the relay race of the room that the client is in. There is no runner afterwards if that failed.
    virtual void StartGame(bool /*isSpectator*/) { Log::Error("This client has no relay to race over."); }

    /// False while no service is registered.
    static bool IsRejoin() {
        const auto service = ServiceLocator::TryGet<StartSimulationService>();
        return service && service->FromReconnection;
    }
};

}  // namespace tandor
