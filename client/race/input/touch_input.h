#pragma once

#include "client/race/input/base_input.h"
#include "client/race/input/screen_touch_down_controller.h"

namespace tandor {

/// The halves of the screen steer, and the HUD's button boosts.
class TouchInput : public BaseInput {
public:
    Ref<ScreenTouchDownController> characterInputController;

    void GameStarted() override;
    sim::Input PollInput() override;
    void OnBoosterTurnedOn() const { TryBoost(); }
};

}  // namespace tandor
