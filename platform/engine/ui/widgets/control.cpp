/*
 * Decides whether a control answers the player, from its own flag and the groups above it, and
 * puts hovering, pressing and clicking under that answer.
 */
#include "platform/engine/ui/widgets/control.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/pointer/pointers.h"

namespace tandor::ui {

bool Control::AcceptsInput() const {
    if (!_interactable || !IsEnabled()) return false;
    // The walk starts at the control's own object, so a group on that object counts too.
    for (Ref<Object> object = GetObject(); object; object = object->Parent()) {
        const Ref<Group> group = object->Get<Group>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

bool Control::IsHovered() const {
    return Pointers::IsHovering(GetObject()) && AcceptsInput();
}

bool Control::IsPressed() const {
    return Pointers::IsPressing(GetObject()) && AcceptsInput();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) Clicked.Raise();
}

}  // namespace tandor::ui
