/*
 * Turns panel buttons and hotkeys into debug commands for the running simulation, and shows the
 * local racer's figures. A cheat aimed at a player goes from its method through the local or the
 * opponent variant of the send helper to SendCommand, which refuses it when no race runs. The AI
 * switches, the camera and the markers bypass that path and call client objects directly. In the
 * other direction, race events fill the labels and close the window. OnCreate first decides
 * whether the menu may stay, and only then registers it and subscribes.
 */
#include "client/devtools/debug_menu/debug_menu.h"

#include <cmath>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/content/balancing_manager.h"
#include "client/devtools/debug_menu/debug_screen.h"
#include "client/kit/fields.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/debug/bot_aoe_debug_helper.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/slider.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

using Command = sim::DebugHelperCommand::DebugCommandType;

std::string NameOf(Command command) {
    return ToText(command);
}

/// Below PROD: the editor, DEV, INT, RC and PREVIEW.
bool AllowsDebugTools(EnvironmentKind kind) {
    // Compares by the order of the enum, so the place where a new kind is declared decides whether
    // it gets the tools.
    return kind < EnvironmentKind::PROD;
}

std::string Speed(sim::Fixed value) {
    // The raw number counts fractions of RAW_ONE, so a raw value of one and a half times RAW_ONE
    // reads "1.500".
    return Format("{0:0.000}", static_cast<double>(value.Raw()) / sim::Fixed::RAW_ONE);
}

void Write(const Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void DebugMenu::OnCreate() {
    _aoeVisualsOn = false;
    if (const auto environment = ServiceLocator::TryGet<EnvironmentSettingsProvider>()) {
        _environment = environment->SelectedEnvironment();
        if (!AllowsDebugTools(_environment)) {
            SetEnabled(false);
            GetObject().Destroy();
            // Leaves before the registration and the subscriptions, so _registered stays false and
            // OnDestroy has no entry to remove.
            return;
        }
    }
    // On a spectating client the object is only deactivated: it still registers and subscribes
    // below, which is why OnPlayersLoaded tests for the SpectateService again.
    GetObject().SetActive(!ServiceLocator::ContainsInstanceOf<SpectateService>());

    ServiceLocator::Register<DebugMenu>(*this);
    // Reads the entry back instead of assuming that the registration took effect. The flag is true
    // only if the locator now holds this very menu.
    _registered = ServiceLocator::Get<DebugMenu>() == this;
    if (debugWindowGO) debugWindowGO->SetActive(false);

    RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this, &DebugMenu::OnBotPositionChanged);
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &DebugMenu::OnRaceEnded);
    RaceDispatcher().On<sim::EventPlayersLoaded>().Subscribe(*this, &DebugMenu::OnPlayersLoaded);
    FillCardList();
}

void DebugMenu::OnDestroy() {
    // Both tests protect another menu's entry: the flag says that this one was registered, and the
    // comparison that it has not been replaced since.
    if (_registered && ServiceLocator::TryGet<DebugMenu>() == this) ServiceLocator::Unregister(*this);
}

void DebugMenu::FillCardList() {
    if (!AOEVisualsDropdown) return;
    std::vector<std::string> options;
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    // A missing manager and a missing database both end in an empty list, not in an error.
    if (const sim::CardDatabase* cards = balancing ? balancing->GetCardDatabase() : nullptr) {
        for (const sim::CardData& card : cards->CardDatas) {
            // The option's text is also its key: OnAOEVisualDropdownValueChange passes it on to
            // the markers as the card's name, so decorating it here would change what they
            // receive.
            if (card.BehaviourType == sim::EBehaviourType::AoERay) options.push_back(card.DisplayName);
        }
    }
    AOEVisualsDropdown->SetOptions(std::move(options));
    AOEVisualsDropdown->ValueChanged.Subscribe(*this, &DebugMenu::OnAOEVisualDropdownValueChange);
}

void DebugMenu::OnUpdate() {
    ReadHotkeys();
}

// In PREVIEW only the three-key chord works, so that a tester there can look but not cheat by accident.
void DebugMenu::ReadHotkeys() {
    if (Input::KeyDown(Key::LeftShift) && Input::KeyDown(Key::V) && Input::KeyDown(Key::B) && IsSimulationRunning()) {
        ToggleWindow();
    }
    if (_environment == EnvironmentKind::PREVIEW) return;

    if ((Input::KeyDown(Key::BackQuote) || Input::KeyDown(Key::Period)) && IsSimulationRunning()) ToggleWindow();
    // The cheat keys make no check for a running race here, because SendCommand makes it and logs
    // NO_RACE instead of sending.
    if (Input::KeyDown(Key::K)) SendToEndOfRace();
    // One reading of L as down sends the command 20 times, where a click on the panel's button
    // sends it once.
    if (Input::KeyDown(Key::L)) Repeat(&DebugMenu::IncreaseBotSpeed, 20);
    if (Input::KeyDown(Key::O)) Repeat(&DebugMenu::ResetBotSpeed, 10);
    if (Input::KeyDown(Key::P)) Repeat(&DebugMenu::AddPulsePipeRegen, 10);
}

void DebugMenu::Repeat(void (DebugMenu::*action)(), int times) {
    for (int i = 0; i < times; ++i) (this->*action)();
}

void DebugMenu::ToggleWindow() {
    // Flips the window's own flag rather than a copy kept in the menu, so it stays right after
    // OnRaceEnded has closed the window.
    if (debugWindowGO) debugWindowGO->SetActive(!debugWindowGO->IsActiveSelf());
}

void DebugMenu::SendToEndOfRace() {
    // This cheat and the similar ones below send the enum value's name as text, with the local
    // player's index as the command's value. A new cheat of this kind needs an enum value and a
    // method like this one.
    SendLocalPlayerDebugHelperCommand(NameOf(Command::SendPlayersToEndOfRace));
}
void DebugMenu::ToggleSpeedModifiers() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::ToggleSpeedModifiers));
}
void DebugMenu::ToggleObstacles() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::ToggleObstacles));
}
void DebugMenu::ResetBotSpeed() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::ResetBotSpeed));
}
void DebugMenu::IncreaseBotSpeed() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::IncreaseBotSpeed));
}
void DebugMenu::DecreaseBotSpeed() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::DecreaseBotSpeed));
}
void DebugMenu::AddBotHealth() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::AddBotHealth));
}
void DebugMenu::AddBotArmor() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::AddBotArmor));
}
void DebugMenu::RemoveBotHealth() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::RemoveBotHealth));
}
void DebugMenu::RemoveOpponentBotHealth() {
    // The same command as RemoveBotHealth; only the index sent as its value differs, and that
    // picks the victim.
    SendOpponentPlayerDebugHelperCommand(NameOf(Command::RemoveBotHealth));
}
void DebugMenu::AddBotShield() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::AddBotShield));
}
void DebugMenu::IncreaseLaps() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::IncreaseLaps));
}
void DebugMenu::DecreaseLaps() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::DecreaseLaps));
}
void DebugMenu::AddPulsePipeRegen() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::AddPulsePipeRegen));
}
void DebugMenu::ResetPulsePipeRegen() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::ResetPulsePipeRegen));
}
void DebugMenu::SetPulseToZero() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::SetPulseToZero));
}
void DebugMenu::SetPulseToFull() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::SetPulseToFull));
}
void DebugMenu::IncreaseSlowMotion() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::IncreaseSlowMotion));
}
void DebugMenu::DecreaseSlowMotion() {
    SendLocalPlayerDebugHelperCommand(NameOf(Command::DecreaseSlowMotion));
}

void DebugMenu::StopBots() {
    // The value is a switch here, not a player index: the first call in a race sends 1, the next
    // one 0. That is why it goes straight to SendCommand.
    SendCommand(NameOf(Command::StopBots), _botsStopped ? 0 : 1);
    // SendCommand sends nothing without a race, so the flag must not flip then either, or the next
    // press in a race would send the wrong value.
    if (IsSimulationRunning()) _botsStopped = !_botsStopped;
}

void DebugMenu::SendLocalPlayerDebugHelperCommand(const std::string& name) {
    SendCommand(name, PlayersRefContainer::MainPlayerRef().Index());
}

void DebugMenu::SendOpponentPlayerDebugHelperCommand(const std::string& name) {
    SendCommand(name, PlayersRefContainer::GetOpponent().Index());
}

void DebugMenu::SendCommand(const std::string& name, int value) {
    // The one gate for all commands: DefaultGame is not touched unless a simulation is running.
    if (!IsSimulationRunning()) return Log::Error(NO_RACE);
    SimRunner::DefaultGame()->SendCommand(sim::DebugHelperCommand{.DebugType = name, .Value = value});
}

bool DebugMenu::IsSimulationRunning() {
    return PhotonQuantumHelper::IsQuantumGameRunning();
}

void DebugMenu::ToggleAICards() {
    if (!IsSimulationRunning()) return Log::Error(NO_RACE);
    // Calls the scene's manager directly instead of sending a command, and does nothing in a scene
    // that has no such manager.
    if (const auto manager = Scenes::Find<SinglePlayerBaseSimulationManager>()) manager->ToggleAICards();
}

void DebugMenu::ToggleAIManeuvers() {
    if (!IsSimulationRunning()) return Log::Error(NO_RACE);
    if (const auto manager = Scenes::Find<SinglePlayerBaseSimulationManager>()) manager->ToggleAIManeuvers();
}

void DebugMenu::ToggleDebugCamera() {
    const auto screen = ServiceLocator::Get<DebugScreen>();
    if (_isCameraOn) {
        screen->DeactivateScreen();
    } else {
        screen->ActivateScreen();
    }
    _isCameraOn = !_isCameraOn;
}

void DebugMenu::OnFOVDebugCamera() {
    if (!slider) return;
    if (const auto screen = ServiceLocator::TryGet<DebugScreen>()) {
        // SetFOV takes a whole number, and the slider's value is rounded up to it: 60.2 becomes
        // 61, while 60 stays 60.
        screen->SetFOV(static_cast<int>(std::ceil(slider->Value())));
    }
}

void DebugMenu::EnableAOEVisuals() {
    // Despite the name, each call toggles: the first switches the markers on, the second off
    // again.
    _aoeVisualsOn = !_aoeVisualsOn;
    if (const auto markers = Scenes::Find<BotAOEDebugHelper>()) markers->ToggleAOEVisuals(_aoeVisualsOn);
}

void DebugMenu::OnAOEVisualDropdownValueChange(int index) {
    // An index of -1 or one past the end is ignored. std::ssize is signed, so a negative index is
    // not turned into a huge unsigned number in the comparison.
    if (!AOEVisualsDropdown || index < 0 || index >= std::ssize(AOEVisualsDropdown->Options())) return;
    if (const auto markers = Scenes::Find<BotAOEDebugHelper>())
        markers->CardChanged(AOEVisualsDropdown->Options()[index]);
}

void DebugMenu::OnPlayersLoaded() {
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) return;
    ServiceLocator::TryOnService<PlayersDataManager>([this](const Ref<PlayersDataManager>& players) {
        // The figures are looked up by the account's id, not by the player index that the commands
        // use.
        const auto racer = players->GetBotData(CustodialWalletServicesManager::CustodialWallet()->PlayfabId());
        // Without data for this id the labels keep the text they had.
        if (!racer) return;
        Write(maxSpeed, Format("MaxSpeed:{0}", racer->MaxSpeed));
        Write(maxSpeedScore, Format("MaxSpeedScore:{0}", racer->MaxSpeedScore));
        Write(acceleration, Format("Acc:{0}", racer->Acceleration));
        Write(accelerationScore, Format("Acc Score:{0}", racer->AccelerationScore));
        Write(durability, Format("Dur:{0}", racer->Durability));
        Write(durabilityScore, Format("Durability Score:{0}", racer->DurabilityScore));
        Write(willpower, Format("Willpower:{0}", racer->Willpower));
        Write(willpowerScore, Format("Willpower Score:{0}", racer->WillpowerScore));
    });
}

void DebugMenu::OnBotPositionChanged(const sim::EventBotPositionChanged& event) {
    // The event carries whichever bot moved, so without this test the readings would jump between
    // the racers.
    if (event.bot.PlayerId != PlayersRefContainer::MainPlayerRef()) return;
    Write(baseSpeed, Speed(event.bot.Velocity.BaseSpeed));
    Write(effectsSpeed, Speed(event.bot.Velocity.EffectsSpeed));
    Write(totalSpeed, Speed(event.bot.Velocity.GetTotalSpeed()));
}

void DebugMenu::OnRaceEnded() {
    if (debugWindowGO) debugWindowGO->SetActive(false);
}

}  // namespace tandor
