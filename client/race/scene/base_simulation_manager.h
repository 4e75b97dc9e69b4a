#pragma once

#include <memory>

#include "client/race/running/sim_callbacks.h"

namespace tandor {

class AIInput;

/// Runs one mode of race in the race scene. It owns the AI driver, if the mode has one, and lets it act every frame.
class BaseSimulationManager : public SimCallbacks {
public:
    virtual void Initialize() { _raceEnded = false; }
    void RaceEnded() { _raceEnded = true; }
    bool IsRaceOn() const;

    /// On a test track the driver is disabled.
    void InitializeAIInput(bool ghostAI);

    /// Null while there is no driver.
    AIInput* AIDriver() const { return _aiInput.get(); }

protected:
    void OnUpdate() override;

    bool _raceStarted = false;

private:
    std::shared_ptr<AIInput> _aiInput;
    bool _raceEnded = false;
};

/// Follows a relay race, which was started before the scene. Only the ghost has an AI driver.
class MultiplayerBaseSimulationManager : public BaseSimulationManager {
public:
    void Initialize() override;
};

}  // namespace tandor
