/*
 * Keeps the HUD's booster button in step with the local racer and announces boost requests through
 * onTurnOn. Simulation events choose between the active, available and unavailable states, and
 * OnUpdate watches for the end of the cooldown, judged by verified frames. A request does not
 * change the button by itself; that waits for the simulation's answering event.
 */
#include "client/race/input/ui_core_booster_button_controller.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/input/keyboard_input.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

bool IsLocal(const sim::Bot& bot) {
    return bot.PlayerId == PlayersRefContainer::MainPlayerRef();
}

// False as long as there is no verified frame, so even a tick of 0 is not reached before the first
// one.
bool HasReached(int tick) {
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    return frame && frame->Number() >= tick;
}

}  // namespace

void UiCoreBoosterButtonController::OnCreate() {
    const sim::GameConstantsDatabase& constants = *ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase();
    // Returns before subscribing and registering, so a disabled button gets no events and other
    // code does not find it.
    if (!constants.CORE_BOOST_ENABLED) return SetActive(false);
    _minHealthToActivate = constants.CORE_BOOST_MIN_HEALTH_TO_ACTIVATE;

    using Self = UiCoreBoosterButtonController;
    sim::SimDispatcher& race = RaceDispatcher();
    race.SubscribeOnce<sim::EventGameplayLoaded>(*this, &Self::SetBoosterAvailable);
    race.On<sim::EventBotCoreBoosterChanged>().Subscribe(*this, &Self::OnBotCoreBoosterChanged);
    race.On<sim::EventTryBoostWithoutHealth>().Subscribe(*this, &Self::OnBotTriedBoostWithoutHealth);
    race.On<sim::EventBotHealthChanged>().Subscribe(*this, &Self::OnBotHealthChanged);
    ServiceLocator::Replace(*this);
}

void UiCoreBoosterButtonController::OnDestroy() {
    ServiceLocator::Unregister(*this);
}

void UiCoreBoosterButtonController::OnUpdate() {
    if (KeyboardInput::IsBoostKeyDown()) onTurnOn.Raise();
    // Zero means that no cooldown is pending. With an end frame of 900, verified frame 899 changes
    // nothing; frame 900 resets the field, so this branch runs once per cooldown.
    if (_cooldownEndFrame > 0 && HasReached(_cooldownEndFrame)) {
        _cooldownEndFrame = 0;
        SetBoosterAvailable();
    }
}

void UiCoreBoosterButtonController::OnButtonPressed() const {
    // A press on the button counts only while Show has last marked it interactable.
    if (_interactable) onTurnOn.Raise();
}

void UiCoreBoosterButtonController::Show(const ui::Sprite& look, bool interactable) {
    button->sprite = look;
    _interactable = interactable;
}

bool UiCoreBoosterButtonController::CheckHealthToEnableCoreBoost(const sim::Bot& bot) const {
    // The minimum itself is enough: with a minimum of 20, a health of 20 passes and 19 does not.
    return bot.HealthAttribute.currentHealth >= _minHealthToActivate;
}

void UiCoreBoosterButtonController::OnBotCoreBoosterChanged(const sim::EventBotCoreBoosterChanged& event) {
    if (!IsLocal(event.bot)) return;
    if (event.IsActive) {
        // Stored when the boost starts, so the end of the cooldown is known before the boost is
        // over.
        _cooldownEndFrame = event.cooldownEndFrame;
        SetBoosterActive();
    } else if (!CheckHealthToEnableCoreBoost(event.bot) || !HasReached(event.cooldownEndFrame) ||
               event.bot.IsIncorporeal) {
        SetBoosterUnavailable();
    } else if (!event.bot.IsCoreBoosting) {
        SetBoosterAvailable();
    }
}

void UiCoreBoosterButtonController::OnBotTriedBoostWithoutHealth(const sim::EventTryBoostWithoutHealth& event) {
    if (IsLocal(event.bot)) SetBoosterUnavailable();
}

void UiCoreBoosterButtonController::OnBotHealthChanged(const sim::EventBotHealthChanged& event) {
    // Health changes during a boost are ignored, so that they do not replace the active look.
    if (!IsLocal(event.bot) || event.bot.IsCoreBoosting) return;
    // Recovered health frees the button only after the cooldown. With none pending the field is 0,
    // which any verified frame from 0 on has reached.
    if (CheckHealthToEnableCoreBoost(event.bot) && HasReached(_cooldownEndFrame)) SetBoosterAvailable();
}

}  // namespace tandor
