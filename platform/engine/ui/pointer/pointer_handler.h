#pragma once

#include <cstdint>

#include "platform/engine/math.h"

namespace tandor::ui {

/// The mouse or one finger, in canvas units.
struct PointerEvent {
    static constexpr std::int64_t MOUSE = -1;

    std::int64_t id = MOUSE;
    Vec2 position{};
    Vec2 delta{};  ///< Since its last event.
    Vec2 pressPosition{};
};

/// For components that react to a pointer over their box. A press goes to the innermost object that has any; entering,
/// leaving and moving go to all the objects around it as well.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever it ends, and also when a list takes it over to scroll.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the press ended where it began.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
};

/// For components that follow a pointer which was pressed on them or on something inside them.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Declining leaves the drag to the objects around this one.
    virtual bool TakesDrag(Vec2 /*direction*/) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Tells whether it used the turn of the mouse wheel.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace tandor::ui
