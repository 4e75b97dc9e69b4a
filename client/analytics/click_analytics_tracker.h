#pragma once

#include <string>

#include "platform/engine/objects/object.h"

namespace tandor {
namespace ui {
class Button;
class Toggle;
}  // namespace ui

class BasicButton;

/// Reports each click of a button, and each time that a toggle is switched on.
///
/// Whatever a layout leaves unset is taken from where the tracker stands: the widgets and the name of its own object,
/// and the class of the screen around it.
class ClickAnalyticsTracker : public Component {
public:
    std::string screenName;
    std::string itemName;
    Ref<ui::Button> button;
    Ref<BasicButton> basicButton;
    Ref<ui::Toggle> toggle;

protected:
    void OnCreate() override;

private:
    void FillUnsetFields();
    void OnToggleStateChanged(bool isOn);
    void SendAnalytics();
};

/// Has a layout's button or toggle report its clicks, and hands it back.
template <class Widget>
Ref<Widget> TrackClicks(Ref<Widget> widget, std::string itemName = {}) {
    widget->GetObject().template Add<ClickAnalyticsTracker>()->itemName = std::move(itemName);
    return widget;
}

}  // namespace tandor
