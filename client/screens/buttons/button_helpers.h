#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/widgets/control.h"

// Small components that add one behaviour to the plain button or toggle on their object.
namespace tandor {

/// Shows the hover cursor and reports hovering, unless its button is disabled. It needs the cursor service.
class HoverButtonHandler : public ui::Widget, public ui::PointerHandler {
public:
    Event<> OnPointerEnterEvent;
    Event<> OnPointerExitEvent;

    void OnPointerEnter(const ui::PointerEvent&) override;
    void OnPointerExit(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;

private:
    bool Reacts() const;
};

/// Keeps its button disabled for a while each time it appears.
class EnableButtonOverTime : public Component {
public:
    float secondsToActivate = 3;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
};

/// Enables or disables, all at once, the buttons that were active in and below its object when it was created.
class ToggleButtonsOnScreen : public Component {
public:
    void ToggleButtonsInteractable(bool enable);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<ui::Button>> _buttons;
};

/// Reports the opposite of its toggle's value.
class InverseToggleCallback : public Component {
public:
    Event<bool> onValueChangeInverse;

protected:
    void OnStart() override;
};

/// Opens a web page in the system's browser.
class ButtonHelperOpenLink : public Component {
public:
    std::string URL;

    void OpenLink() const { OpenLink(URL); }
    static void OpenLink(const std::string& url);
};

}  // namespace tandor
