#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/race/input/base_input.h"
#include "platform/engine/input/key.h"

namespace tandor {
namespace sim {
struct EventBotCoreBoosterChanged;
struct InputPoll;
}  // namespace sim

/// Turns the local player's devices into the simulation's input, and announces the keys that the HUD acts on.
class InputManager : public Component {
public:
    std::vector<Ref<BaseInput>> supportedInputs;

    Event<bool> RearViewStateUpdated;
    /// `Digit1` to `Digit6` and `Q`. The hand plays its card of that number; the number after its last card, and `Q`,
    /// play the faction power.
    Event<Key> CardKeyDown;
    Event<> ManualTargetingDisabled;

    void PollInput(sim::InputPoll& poll);
    void InputSystemOnUserTriedToBoost() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnRearViewStateUpdated(bool active) { RearViewStateUpdated.Raise(active); }

private:
    void GameStarted();
    void CoreBoosterChanged(const sim::EventBotCoreBoosterChanged& event);

    template <class EffectEvent>
    void FollowBlink(bool isActive);

    std::optional<std::string> _boffBlinkEffectId;
};

}  // namespace tandor
