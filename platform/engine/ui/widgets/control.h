#pragma once

#include "platform/engine/ui/layout/box.h"
#include "platform/engine/ui/pointer/pointer_handler.h"

namespace tandor::ui {

class Icon;
class Label;

/// Something that the player operates. It has no look of its own: whoever draws it reads its state.
class Control : public Widget, public PointerHandler {
public:
    /// Set by the layout, where the control has them.
    Ref<Label> caption;
    Ref<Icon> icon;

    bool Interactable() const { return _interactable; }
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Interactable itself, and in no group that is not.
    bool AcceptsInput() const;
    bool IsHovered() const;
    bool IsPressed() const;

private:
    bool _interactable = true;
};

/// Raises an event when it is clicked or tapped.
class Button : public Control {
public:
    Event<> Clicked;
    /// Only changes the look; disable the button as well to refuse clicks.
    bool loading = false;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace tandor::ui
