/*
 * Merges the local player's devices into one input per tick and passes game state back to them.
 * Once the gameplay has loaded, the simulation's poll reaches PollInput, which combines the
 * buttons of the supported devices. Boosting runs apart from that poll: a device raises
 * UserTriedToBoost, and a command goes to the simulation. In return, booster and blink events set
 * the flags with which BaseInput::TryBoost holds back further attempts.
 */
#include "client/race/input/input_manager.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/game_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "platform/engine/input/input.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

constexpr Key CARD_KEYS[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6, Key::Q};

bool IsLocal(sim::PlayerSlot player) {
    return player == PlayersRefContainer::MainPlayerRef();
}

// Gives no id when the balancing manager, the card or its effect is absent.
std::optional<std::string> FindBlinkEffectId() {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    if (!balancing) return std::nullopt;
    const sim::CardData* power =
        balancing->GetCardDatabase()->GetCardData(sim::EFactionTypes::Boff, sim::ELogicCardTypes::FactionPower);
    const sim::CardEffectData* blink = power ? power->GetEffectData(sim::EEffectTypeBehavior::Incorporeal) : nullptr;
    return blink ? std::optional(blink->Id) : std::nullopt;
}

}  // namespace

// One handler serves both the start and the end of the effect; isActive tells the devices which of
// the two it was.
template <class EffectEvent>
void InputManager::FollowBlink(bool isActive) {
    RaceDispatcher().On<EffectEvent>().Subscribe(*this, [this, isActive](const EffectEvent& event) {
        if (!IsLocal(event.Owner) && !IsLocal(event.Target)) return;
        // An empty optional is unequal to every string, so without a blink id each event stops
        // here.
        if (event.CardEffectId.ToString() != _boffBlinkEffectId) return;
        for (const Ref<BaseInput>& device : supportedInputs) device->OnBotIncorporealState(isActive);
    });
}

void InputManager::OnCreate() {
    ServiceLocator::Replace(*this);
    _boffBlinkEffectId = FindBlinkEffectId();

    RaceDispatcher().SubscribeOnce<sim::EventGameplayLoaded>(*this, &InputManager::GameStarted);
    RaceDispatcher().On<sim::EventBotCoreBoosterChanged>().Subscribe(*this, &InputManager::CoreBoosterChanged);
    FollowBlink<sim::EventCardEffectStarted>(true);
    FollowBlink<sim::EventCardEffectEnded>(false);
    for (const Ref<BaseInput>& device : supportedInputs) {
        device->RearViewActive.Subscribe(*this, &InputManager::OnRearViewStateUpdated);
        device->UserTriedToBoost.Subscribe(*this, &InputManager::InputSystemOnUserTriedToBoost);
    }

    const auto game = ServiceLocator::TryGet<GameManager>();
    // The ghost has no player at its devices, so the component is switched off.
    if (game && game->IsGhostAI()) SetActive(false);
}

void InputManager::OnDestroy() {
    ServiceLocator::Unregister(*this);
}

void InputManager::OnUpdate() {
    for (const Key key : CARD_KEYS) {
        if (Input::KeyDown(key)) CardKeyDown.Raise(key);
    }
    if (Input::KeyDown(Key::Backslash)) ManualTargetingDisabled.Raise();
}

void InputManager::GameStarted() {
    // Subscribed only now, so that a poll before the gameplay has loaded gets no input from here.
    RaceDispatcher().PollInput.Subscribe(*this, &InputManager::PollInput);
    for (const Ref<BaseInput>& device : supportedInputs) device->GameStarted();
}

void InputManager::PollInput(sim::InputPoll& poll) {
    // A single-player race asks for the AI's slot too, which must not use up the player's taps.
    if (!IsLocal(poll.Player)) return;

    bool brake = false, left = false, right = false;
    // Each device is polled even when a button is already down, because polling is what uses up
    // its stored taps. Left from the keyboard and right from the touch screen in one tick give
    // both.
    for (const Ref<BaseInput>& device : supportedInputs) {
        const sim::Input buttons = device->PollInput();
        brake |= buttons.Brake.IsDown();
        left |= buttons.Left.IsDown();
        right |= buttons.Right.IsDown();
    }
    poll.SetInput(sim::Input{.PlayerRef = poll.Player, .Brake = brake, .Left = left, .Right = right});
}

void InputManager::InputSystemOnUserTriedToBoost() const {
    SimRunner::SendCommand(PlayersRefContainer::MainPlayerRef(), sim::ActivateCoreBoosterCommand());
}

void InputManager::CoreBoosterChanged(const sim::EventBotCoreBoosterChanged& event) {
    if (!IsLocal(event.bot.PlayerId)) return;
    // Without this a device would go on raising boost attempts during a boost.
    for (const Ref<BaseInput>& device : supportedInputs) device->OnBoosterStateChanged(event.IsActive);
}

}  // namespace tandor
