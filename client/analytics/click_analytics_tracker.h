#pragma once

#include <string>

#include "platform/engine/objects/object.h"

namespace tandor {
namespace ui {
class Button;
class Toggle;
}  // namespace ui

/// Reports each click of a button, and each time that a toggle is switched on.
///
/// Whatever a layout leaves unset is taken from where the tracker stands: the widgets and the name of its own object,
/// and the class of the screen around it.
class ClickAnalyticsTracker : public Component {
public:
    std::string screenName;
    std::string itemName;
    Ref<ui::Button> button;
    Ref<ui::Toggle> toggle;

protected:
    void OnCreate() override;

private:
    void FillUnsetFields();
    void OnToggleStateChanged(bool isOn);
    void SendAnalytics();
};

/// Has every button and toggle that a screen's layout has built report its clicks.
void TrackClicks(Object& screen);

}  // namespace tandor
