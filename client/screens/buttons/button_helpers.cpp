/*
 * Hover handling, delayed enabling, group switching and value inversion work through the controls
 * found on or below the component's object, while links go straight to the system browser.
 */
#include "client/screens/buttons/button_helpers.h"

#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/screens/buttons/cursor_manager.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace tandor {

void HoverButtonHandler::OnPointerEnter(const ui::PointerEvent&) {
    if (!Reacts()) return;
    ServiceLocator::Get<CursorManager>()->SetHoverEnter();
    OnPointerEnterEvent.Raise();
}

void HoverButtonHandler::OnPointerExit(const ui::PointerEvent&) {
    if (!Reacts()) return;
    ServiceLocator::Get<CursorManager>()->SetHoverExit();
    OnPointerExitEvent.Raise();
}

void HoverButtonHandler::OnPointerUp(const ui::PointerEvent&) {
    // Unlike entering and leaving, this does not ask Reacts(), so a button that was disabled
    // during the press still gives the default cursor back.
    ServiceLocator::Get<CursorManager>()->SetHoverExit();
}

bool HoverButtonHandler::Reacts() const {
    const Ref<ui::Button> button = GetObject().Get<ui::Button>();
    return !button || button->Interactable();
}

void EnableButtonOverTime::OnEnable() {
    const Ref<ui::Button> button = GetObject().Get<ui::Button>();
    button->SetInteractable(false);
    // With the default of 3 the button comes back after three seconds. Each new enabling disables
    // it again and starts a full wait.
    TandorAwaiter::WaitAndRun(*this, secondsToActivate, {button, [button] { button->SetInteractable(true); }});
}

void ToggleButtonsOnScreen::OnCreate() {
    // The list is filled once, so buttons added below the object later are not switched.
    _buttons = GetObject().GetAllInChildren<ui::Button>();
}

void ToggleButtonsOnScreen::ToggleButtonsInteractable(bool enable) {
    for (const Ref<ui::Button>& button : _buttons) {
        if (button) button->SetInteractable(enable);
    }
}

void InverseToggleCallback::OnStart() {
    GetObject().Get<ui::Toggle>()->ValueChanged.Subscribe(*this, [this](bool on) { onValueChangeInverse.Raise(!on); });
}

void ButtonHelperOpenLink::OpenLink(const std::string& url) {
    SystemBrowser::Open(url);
}

}  // namespace tandor
