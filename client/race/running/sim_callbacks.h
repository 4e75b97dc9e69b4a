#pragma once

#include "client/race/race_dispatcher.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// A component that is told of the life of each race, while it is active and enabled.
class SimCallbacks : public Component {
protected:
    SimCallbacks() {
        Forward(RaceDispatcher().GameStarted, &SimCallbacks::OnGameStart);
        Forward(RaceDispatcher().GameUpdated, &SimCallbacks::OnUpdateView);
        Forward(RaceDispatcher().GameStopped, &SimCallbacks::OnGameDestroyed);
    }

    /// Before the first tick, and after every object of the race scene has started. A rejoin starts another game.
    virtual void OnGameStart(sim::SimGame&) {}

    /// Once a frame, after its ticks and their events.
    virtual void OnUpdateView(sim::SimGame&) {}
    virtual void OnGameDestroyed(sim::SimGame&) {}

private:
    void Forward(Event<sim::SimGame&>& event, void (SimCallbacks::*hook)(sim::SimGame&)) {
        event.Subscribe(*this, [this, hook](sim::SimGame& game) {
            if (IsActiveAndEnabled()) (this->*hook)(game);
        });
    }
};

}  // namespace tandor
