#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace tandor {

namespace ui {
class Button;
class Label;
}  // namespace ui

/// A button of the debug panel. It can be pressed only once the race proper has begun; a toggleable one shows its
/// state after its label.
class DebugMenuButton : public Component {
public:
    static constexpr const char* ON_SUFFIX = ": ON";
    static constexpr const char* OFF_SUFFIX = ": OFF";

    bool isToggleable = false;
    bool defaultValue = false;

    void ButtonPressed();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowState();

    Ref<ui::Label> _buttonText;
    Ref<ui::Button> _button;
    std::string _defaultText;
    bool _isOn = false;
};

}  // namespace tandor
