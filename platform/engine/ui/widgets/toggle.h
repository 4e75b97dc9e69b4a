#pragma once

#include "platform/engine/ui/widgets/control.h"

namespace tandor::ui {

/// Lets only one of the toggles inside its object be on.
class ToggleGroup final : public Widget {
public:
    /// Whether a click may switch off the one that is on.
    bool allowsNone = false;
};

/// A switch, check box or tab.
class Toggle : public Control {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEvent&) override;

private:
    void Set(bool on, bool notify);

    bool _isOn = false;
};

}  // namespace tandor::ui
