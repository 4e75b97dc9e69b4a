/*
 * Drives two separate effects on one health bar from the racer's events. A fall in total health
 * plays a flinch by tweens, PlayHit leading to Recover, while changes of shield and armour go to
 * the animator as triggers. Initialize must come first, since it sets the racer, the animator and
 * the resting look that the handlers rely on.
 */
#include "client/race_view/hud/health/health_bar_animation_controller.h"

#include "client/race/race_dispatcher.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {

void HealthBarAnimationController::Initialize(sim::PlayerSlot player) {
    _playerRef = player;
    _animator = GetObject().Get<Animator>();
    // Taken before any hit can change the look. Recover returns to these values, not to whatever
    // the bar shows when a new hit interrupts a flinch.
    _base = {healthBarBG->color, healthBarBG->border.color, layoutElement->spacing};

    RaceDispatcher().On<sim::EventBotShieldChanged>().Subscribe(*this, &HealthBarAnimationController::ShieldChanged);
    RaceDispatcher().On<sim::EventTekArmorChanged>().Subscribe(*this, &HealthBarAnimationController::ArmorChanged);
    RaceDispatcher().On<sim::EventBotHealthChanged>().Subscribe(*this, &HealthBarAnimationController::HealthChanged);
}

void HealthBarAnimationController::HealthChanged(const sim::EventBotHealthChanged& event) {
    if (event.bot.PlayerId != _playerRef) return;
    const sim::Fixed total = event.bot.HealthAttribute.GetTotalHealth();
    // The new total is stored whether it rose or fell: 80 to 65 plays a hit, and 65 to 70 only
    // moves the mark for the next comparison.
    if (std::exchange(_lastTotalHealth, total) > total) PlayHit();
}

void HealthBarAnimationController::PlayHit() {
    // Only this tween calls Recover; the others last equally long, so one callback serves all
    // four.
    tween::Scale(healthBarBG, Vec3(1.1f, 1.1f, 1), hitAnimationDuration)
        .SetEase(Ease::OutElastic)
        .OnComplete({*this, &HealthBarAnimationController::Recover});
    tween::Tint(healthBarBG, hitHealthBarBGColor, hitAnimationDuration);
    tween::To(healthBarBG, healthBarBG->border.color, hitHealthBarBorderColor, hitAnimationDuration);
    tween::To(layoutElement, layoutElement->spacing, hitLayoutElementSeparation, hitAnimationDuration);
}

void HealthBarAnimationController::Recover() {
    constexpr float HOLD_SECONDS = 0.2f;
    tween::Scale(healthBarBG, 1, hitAnimationDuration).Delay(HOLD_SECONDS);
    tween::Tint(healthBarBG, _base.background, hitAnimationDuration).Delay(HOLD_SECONDS);
    tween::To(healthBarBG, healthBarBG->border.color, _base.border, hitAnimationDuration).Delay(HOLD_SECONDS);
    tween::To(layoutElement, layoutElement->spacing, _base.spacing, hitAnimationDuration);
}

void HealthBarAnimationController::ShieldChanged(const sim::EventBotShieldChanged& event) {
    if (event.bot != _playerRef) return;
    _hasShield = event.currentShield > 0;
    // Losing the shield has one trigger, but gaining it has two, depending on whether armour is
    // already shown. ArmorChanged mirrors this, so each handler keeps its flag current for the
    // other.
    Fire(!_hasShield ? "removeShield" : _hasArmor ? "withArmorAddShield" : "addShield");
}

void HealthBarAnimationController::ArmorChanged(const sim::EventTekArmorChanged& event) {
    if (event.targetRef != _playerRef) return;
    _hasArmor = event.newValue > 0;
    Fire(!_hasArmor ? "removeArmor" : _hasShield ? "withShieldAddArmor" : "addArmor");
}

void HealthBarAnimationController::Fire(std::string_view trigger) {
    // Clears any trigger still waiting, so that only the newest change is left for the animator to
    // act on.
    for (const char* other :
         {"addShield", "withShieldAddArmor", "withArmorAddShield", "removeShield", "addArmor", "removeArmor"}) {
        _animator->ResetTrigger(other);
    }
    _animator->SetTrigger(trigger);
}

}  // namespace tandor
