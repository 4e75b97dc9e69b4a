#pragma once

#include <optional>

#include "platform/engine/input/input_event.h"
#include "platform/engine/window/window.h"

union SDL_Event;

namespace tandor {

/// `pixelsPerPoint` is above 1 on dense displays, where the system measures the mouse in larger units.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowSize, float pixelsPerPoint);

std::optional<WindowNotice> ToWindowNotice(const SDL_Event& event);

}  // namespace tandor
