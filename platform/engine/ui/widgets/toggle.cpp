/*
 * Switches a toggle by click or from code; turning one on turns off the others of its nearest
 * group before its own event is raised.
 */
#include "platform/engine/ui/widgets/toggle.h"

namespace tandor::ui {

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = GetObject().GetInParents<ToggleGroup>();
    if (AcceptsInput() && (!_isOn || !group || group->allowsNone)) SetOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (!Renew(_isOn, on)) return;
    // Others get Set(false), which skips this loop, so the calls go no deeper.
    if (const Ref<ToggleGroup> group = GetObject().GetInParents<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->GetObject().GetAllInChildren<Toggle>(Search::All)) {
            if (other && other.Get() != this && other->GetObject().GetInParents<ToggleGroup>() == group)
                other->Set(false, notify);
        }
    }
    if (notify) ValueChanged.Raise(on);
}

}  // namespace tandor::ui
