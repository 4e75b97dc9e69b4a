#pragma once

#include "platform/engine/ui/layout/box.h"
#include "platform/engine/ui/pointer/pointer_handler.h"

namespace tandor::ui {

/// Raises what a pointer does over its box as events. With no listeners it is an unseen shield for what lies behind.
class PointerArea final : public Widget, public PointerHandler {
public:
    Event<const PointerEvent&> Down, Up, Clicked, Entered, Exited, Moved;

    void OnPointerDown(const PointerEvent& event) override { Down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Up.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { Entered.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited.Raise(event); }
    void OnPointerMove(const PointerEvent& event) override { Moved.Raise(event); }
};

}  // namespace tandor::ui
