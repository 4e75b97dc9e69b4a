/*
 * Translates SDL's events into the engine's own input events and window notices, keeping no state.
 * Positions come out in pixels with the origin at the bottom left, whereas SDL measures from the
 * top left. An event with no counterpart gives an empty result, so a caller can offer each event
 * to both functions.
 */
#include "platform/engine/window/sdl_events.h"

#include <SDL.h>

namespace tandor {
namespace {

Key ToKey(SDL_Scancode code) {
    // Android's back button thus acts as Escape.
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    // The cast relies on Key having the same numbers as SDL's scancodes up to this one; higher
    // codes become None.
    return code <= SDL_SCANCODE_RGUI ? static_cast<Key>(code) : Key::None;
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowSize, float pixelsPerPoint) {
    // Scales points to pixels and flips the vertical axis: at 2 pixels per point in a window 720
    // high, a y of 100 becomes 520.
    auto mouseAt = [&](int x, int y) { return Vec2{x * pixelsPerPoint, windowSize.y - y * pixelsPerPoint}; };
    auto finger = [&](TouchPhase phase) {
        // SDL gives finger positions as fractions of the window, so they need the window's size
        // but not the pixel scale.
        return Touch{
            event.tfinger.fingerId, phase, {event.tfinger.x * windowSize.x, (1 - event.tfinger.y) * windowSize.y}};
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent{ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN, event.key.repeat != 0};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEMOTION: return MouseMoveEvent{mouseAt(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Buttons other than the three known ones are dropped.
            if (auto button = ToMouseButton(event.button.button)) {
                return MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                        mouseAt(event.button.x, event.button.y)};
            }
            return std::nullopt;
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        default: return std::nullopt;
    }
}

std::optional<WindowNotice> ToWindowNotice(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowNotice::CloseRequested;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowNotice::Minimised;
        // Maximizing also ends a minimized state, so it is reported the same way.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowNotice::Restored;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowNotice::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowNotice::FocusLost;
        default: return std::nullopt;
    }
}

}  // namespace tandor
