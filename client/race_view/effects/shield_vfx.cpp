/*
 * Shows how much of a racer's protection is left through the material property "_Shield". Activate
 * begins at full strength and subscribes to an event; events set a target, and the physics step
 * fades the shell when the target lies below the strength shown. The subclasses change only which
 * event is listened to.
 */
#include "client/race_view/effects/shield_vfx.h"

#include "client/race/race_dispatcher.h"
#include "platform/engine/animation/smooth_damp.h"
#include "platform/engine/objects/world.h"
#include "simulation/model/events.h"

namespace tandor {

using namespace sim;

void ShieldVFX::Activate(IBotView& botView, const std::string& vfxId) {
    VFX::Activate(botView, vfxId);
    _targetShieldValue = 1;
    _velocity = 0;
    Show(1);
    // A second subscription on a repeated activation would handle each event twice.
    if (!std::exchange(_isSubscribed, true)) SubscribeToBotCallback();
}

void ShieldVFX::SetBotAttribute(PlayerSlot racer, Fixed amount) {
    // The events are not limited to this racer, so others are passed over here.
    if (racer == _botView->PlayerRef()) _targetShieldValue = amount.AsFloat();
}

void ShieldVFX::OnPhysicsStep() {
    if (!NeedUpdateShield()) return;
    // A fade, once begun, heads for nothing. With 3 stacks left, 1 - 3 is below the margin and
    // nothing fades; with 0 left, 1 - 0 starts it.
    _targetShieldValue = 0;
    if (ShieldIsOver()) return Deactivate();
    Show(SmoothDamp(_currentSliderValue, 0, _velocity, smoothTime, World::PHYSICS_STEP_SECONDS));
}

void ShieldVFX::Show(float strength) {
    _currentSliderValue = strength;
    meshRenderer->OwnMaterial().Set("_Shield", strength);
}

void ShieldVFX::SubscribeToBotCallback() {
    RaceDispatcher().On<EventBotShieldChanged>().Subscribe(
        *this, [this](const EventBotShieldChanged& event) { SetBotAttribute(event.bot, event.currentShield); });
}

void BurnBlockVFX::SubscribeToBotCallback() {
    RaceDispatcher().On<EventBotBurnBlockChanged>().Subscribe(*this, [this](const EventBotBurnBlockChanged& event) {
        SetBotAttribute(event.bot.PlayerId, event.bot.BurnBlock.CurrentValue);
    });
}

void DebufShieldVFX::SubscribeToBotCallback() {
    RaceDispatcher().On<EventBotDebuffShieldChanged>().Subscribe(
        *this, [this](const EventBotDebuffShieldChanged& event) {
            SetBotAttribute(event.bot.PlayerId, event.bot.DebuffShield.CurrentValue);
        });
}

}  // namespace tandor
