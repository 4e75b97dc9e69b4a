#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/input/key.h"
#include "platform/engine/math.h"

// Positions are in window pixels, from the bottom left corner, y up.

namespace tandor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A key went down or up. A held key repeats, which only text editing cares for.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    bool repeat = false;
};

/// The player typed some characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The mouse moved to a position.
struct MouseMoveEvent {
    Vec2 position{};
};

/// A mouse button went down or up at a position.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    Vec2 position{};
};

/// The wheel turned by some notches; y is positive away from the player.
struct WheelEvent {
    Vec2 notches{};
};

/// A finger on the screen, or a change of one.
struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, Touch>;

}  // namespace tandor
