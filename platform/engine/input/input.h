#pragma once

#include <vector>

#include "platform/engine/input/input_event.h"

namespace tandor {

/// The keyboard, mouse and fingers as the current frame sees them.
///
/// "Down" and "Up" hold for the one frame of the change. A press and its release within one frame are both seen,
/// and the key counts as held for that frame.
class Input {
public:
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static bool KeyHeld(Key key);
    static bool AnyKeyDown();

    static bool MouseDown(MouseButton button = MouseButton::Left);
    static bool MouseUp(MouseButton button = MouseButton::Left);
    static bool MouseHeld(MouseButton button = MouseButton::Left);
    static Vec2 MousePosition();
    /// Pixels moved since the last frame.
    static Vec2 MouseDelta();

    /// The fingers in the order they landed. One that lands and lifts within a frame is listed once for each.
    static const std::vector<Touch>& Touches();

    /// Everything that arrived for this frame, in order.
    static const std::vector<InputEvent>& Events();

    /// Queues an event for the next frame. The window and tests both come in this way.
    static void Push(InputEvent event);
    /// Makes the queued events current. The engine calls it at the start of a frame.
    static void BeginFrame();
};

}  // namespace tandor
