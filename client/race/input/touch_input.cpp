/*
 * Passes the stored screen taps to the tick that polls, and the booster button's signal to
 * TryBoost.
 */
#include "client/race/input/touch_input.h"

#include "client/app/service_locator.h"
#include "client/race/input/ui_core_booster_button_controller.h"

namespace tandor {

void TouchInput::GameStarted() {
    // A tap during the intro must not steer when the race begins.
    if (characterInputController) characterInputController->CleanUpStates();
    // The button does not register itself when core boosting is disabled, so it may be absent.
    if (const auto button = ServiceLocator::TryGet<UiCoreBoosterButtonController>()) {
        button->onTurnOn.Subscribe(*this, &TouchInput::OnBoosterTurnedOn);
    }
}

sim::Input TouchInput::PollInput() {
    if (!characterInputController) return {};
    const sim::Input input{.Left = characterInputController->GetLeft(), .Right = characterInputController->GetRight()};
    // Cleared once read, so one touch steers for one tick.
    characterInputController->CleanUpStates();
    return input;
}

}  // namespace tandor
