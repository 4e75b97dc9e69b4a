#pragma once

#include "platform/engine/ui/widgets/image.h"
#include "platform/sim/values/fixed.h"

namespace tandor {
namespace sim {
struct Bot;
struct EventBotCoreBoosterChanged;
struct EventBotHealthChanged;
struct EventTryBoostWithoutHealth;
}  // namespace sim

/// The HUD's boost button, which shows whether the core boost is available, running or out of reach.
class UiCoreBoosterButtonController : public Component {
public:
    Ref<ui::Image> button;
    ui::Sprite boosterAvailable, boosterActive, boosterUnavailable;

    /// The player asked for the boost, with the button or with a key.
    Event<> onTurnOn;

    void OnButtonPressed() const;

    void SetBoosterAvailable() { Show(boosterAvailable, true); }
    void SetBoosterActive() { Show(boosterActive, true); }
    void SetBoosterUnavailable() { Show(boosterUnavailable, false); }
    bool CheckHealthToEnableCoreBoost(const sim::Bot& bot) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Show(const ui::Sprite& look, bool interactable);
    void OnBotCoreBoosterChanged(const sim::EventBotCoreBoosterChanged& event);
    void OnBotTriedBoostWithoutHealth(const sim::EventTryBoostWithoutHealth& event);
    void OnBotHealthChanged(const sim::EventBotHealthChanged& event);

    sim::Fixed _minHealthToActivate;
    bool _interactable = true;
    /// The verified tick at which the last boost's cooldown ends; 0 when none is pending.
    int _cooldownEndFrame = 0;
};

/// Adds the boost button to a HUD, which places the object.
Ref<Object> AddBoostButton(Object& parent);

}  // namespace tandor
