#pragma once

#include "client/race/input/base_input.h"

namespace tandor {

/// A and D or the arrows steer, W or the up arrow boosts, R looks behind, and B brakes in development.
class KeyboardInput : public BaseInput {
public:
    static bool IsBoostKeyDown();

    void GameStarted() override { _tappedLeft = _tappedRight = false; }
    sim::Input PollInput() override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void LookBehind(bool looking);

    bool _brakeEnabled = false;
    bool _lookingBehind = false;
    bool _tappedLeft = false;
    bool _tappedRight = false;
};

}  // namespace tandor
