#pragma once

#include <string>

#include "client/app/settings/environment_config.h"
#include "platform/engine/objects/component.h"
#include "platform/sim/values/handles.h"

namespace tandor {

namespace ui {
class Label;
class Slider;
}  // namespace ui
namespace kit {
class DropdownList;
}
namespace sim {
struct EventBotPositionChanged;
}

/// The race scene's cheat panel: it changes the running race through debug commands, which every peer's simulation
/// obeys alike, and switches the debug camera, the area-of-effect markers and the AI opponent. It exists only below
/// PROD and never on a spectating client; the keys that open it and fire the common cheats are read each frame.
class DebugMenu : public Component {
public:
    static constexpr const char* NO_RACE = "there is no race going on.";

    Ref<Object> debugWindowGO;
    Ref<ui::Label> baseSpeed, effectsSpeed, totalSpeed;
    Ref<ui::Label> maxSpeed, maxSpeedScore, acceleration, accelerationScore;
    Ref<ui::Label> durability, durabilityScore, willpower, willpowerScore;
    Ref<ui::Slider> slider;
    Ref<kit::DropdownList> AOEVisualsDropdown;

    void SendToEndOfRace();
    void ToggleSpeedModifiers();
    void ToggleObstacles();
    void ResetBotSpeed();
    void IncreaseBotSpeed();
    void DecreaseBotSpeed();
    void AddBotHealth();
    void AddBotArmor();
    void RemoveBotHealth();
    void RemoveOpponentBotHealth();
    void AddBotShield();
    void IncreaseLaps();
    void DecreaseLaps();
    void StopBots();
    void AddPulsePipeRegen();
    void ResetPulsePipeRegen();
    void SetPulseToZero();
    void SetPulseToFull();
    void IncreaseSlowMotion();
    void DecreaseSlowMotion();

    void SendLocalPlayerDebugHelperCommand(const std::string& name);
    void SendOpponentPlayerDebugHelperCommand(const std::string& name);
    void SendCommand(const std::string& name, int value);
    static bool IsSimulationRunning();

    void ToggleAICards();
    void ToggleAIManeuvers();
    void ToggleDebugCamera();
    void OnFOVDebugCamera();
    void EnableAOEVisuals();
    void OnAOEVisualDropdownValueChange(int index);

    void ToggleWindow();
    bool BotsStopped() const { return _botsStopped; }
    bool IsCameraOn() const { return _isCameraOn; }
    bool AOEVisualsOn() const { return _aoeVisualsOn; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ReadHotkeys();
    void OnBotPositionChanged(const sim::EventBotPositionChanged& event);
    void OnPlayersLoaded();
    void OnRaceEnded();
    void FillCardList();
    /// `times` separate commands.
    void Repeat(void (DebugMenu::*action)(), int times);

    bool _botsStopped = false;
    bool _isCameraOn = false;
    bool _aoeVisualsOn = false;
    EnvironmentKind _environment = EnvironmentKind::Editor;
    bool _registered = false;
};

/// The panel window with its buttons, statistics, field-of-view slider and card list.
void BuildLayout(DebugMenu& menu);

/// The menu and the debug camera's overlay, in a race scene.
void AddDebugMenu(Object& scene);

}  // namespace tandor
