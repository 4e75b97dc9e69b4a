#pragma once

#include "platform/engine/objects/component.h"
#include "simulation/model/input.h"

namespace tandor {

/// One device that the local player races with.
class BaseInput : public Component {
public:
    /// The player starts or stops looking behind.
    Event<bool> RearViewActive;
    Event<> UserTriedToBoost;

    void OnBoosterStateChanged(bool active) { _boostIsActivated = active; }
    void OnBotIncorporealState(bool isActive) { _incorporealStateActivated = isActive; }
    virtual void GameStarted() {}

    /// The buttons for one tick. A press that was over before any tick asked for it still counts, once.
    virtual sim::Input PollInput() = 0;

protected:
    /// Does nothing while the racer is boosting or incorporeal.
    void TryBoost() const {
        if (!_boostIsActivated && !_incorporealStateActivated) UserTriedToBoost.Raise();
    }

private:
    bool _boostIsActivated = false;
    bool _incorporealStateActivated = false;
};

}  // namespace tandor
