#pragma once

#include "platform/engine/objects/object.h"

namespace tandor::ui {

/// Delivers the mouse and the fingers to the UI.
class Pointers {
public:
    /// Handles the frame's input events. The engine calls it before the updates.
    static void Dispatch();

    /// Whether a pointer is over the object or something inside it.
    static bool IsHovering(const Object& object);
    static bool IsPressing(const Object& object);

    /// Raised for every press before it is delivered, with the object that it hit, if any.
    static Event<Ref<Object>>& Pressed();
};

}  // namespace tandor::ui
