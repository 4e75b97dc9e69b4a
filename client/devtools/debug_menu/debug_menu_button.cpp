/*
 * Keeps a panel button locked until a verified simulation frame reports the state Match, and adds
 * the on or off state to a toggle's caption. That state starts from defaultValue and flips with
 * each press; it is not read back from the menu or the simulation.
 */
#include "client/devtools/debug_menu/debug_menu_button.h"

#include "client/race/running/photon_quantum_helper.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/records/race_state.h"

namespace tandor {

void DebugMenuButton::OnStart() {
    _buttonText = GetObject().GetInChildren<ui::Label>(Search::All);
    _button = GetObject().Get<ui::Button>();
    if (_button) {
        _button->SetInteractable(false);
        _button->Clicked.Subscribe(*this, &DebugMenuButton::ButtonPressed);
    }
    // Must be read before ShowState adds a suffix, since each state is appended to this bare
    // caption: "Obstacles" becomes "Obstacles: ON", then "Obstacles: OFF".
    if (_buttonText) _defaultText = _buttonText->Text();
    _isOn = defaultValue;
    ShowState();
}

// The race proper begins with the state Match; the panel's commands mean nothing before it.
void DebugMenuButton::OnUpdate() {
    // Once unlocked, the button returns here each frame and the simulation is no longer asked.
    if (!_button || _button->Interactable()) return;
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    if (frame && frame->Singleton<sim::GameplayState>().state == sim::EGameplayState::Match) {
        _button->SetInteractable(true);
    }
}

void DebugMenuButton::OnDestroy() {
    if (_button) _button->Clicked.Unsubscribe(*this);
}

void DebugMenuButton::ButtonPressed() {
    if (!isToggleable) return;
    _isOn = !_isOn;
    ShowState();
}

void DebugMenuButton::ShowState() {
    if (isToggleable && _buttonText) _buttonText->SetText(_defaultText + (_isOn ? ON_SUFFIX : OFF_SUFFIX));
}

}  // namespace tandor
