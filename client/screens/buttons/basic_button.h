#pragma once

#include "platform/engine/ui/widgets/control.h"

namespace tandor {

/// A button that also reports hovering, changes the cursor, and drives an animator on its object if there is one.
/// While it is not interactable it ignores the pointer. Its click event is `Clicked`.
class BasicButton : public ui::Button {
public:
    Event<> OnPointerEnterEvent;
    Event<> OnPointerExitEvent;

    /// Sets the animator's trigger "Normal" or "Disabled".
    void SetInteractable(bool isInteractable) override;

    void OnPointerEnter(const ui::PointerEvent&) override;
    void OnPointerExit(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;
};

}  // namespace tandor
