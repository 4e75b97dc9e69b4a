/*
 * Turns queued events into the keyboard, mouse and touch state of one frame. `Push` only adds to a
 * queue; `BeginFrame` drops what held for the last frame alone, makes the queue current and
 * applies its events in order of arrival. The getters read that shared state, so their answers
 * hold until the next `BeginFrame`, and an event pushed during a frame shows in the following one.
 */
#include "platform/engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

/// The state of a family of things that are pressed and released.
template <class Button>
class Buttons {
public:
    bool Down(Button button) const { return _down[Index(button)]; }
    bool Up(Button button) const { return _up[Index(button)]; }
    // After a press and release within one frame `_held` is already false, but `_down` still tells
    // of the press.
    bool Held(Button button) const { return _held[Index(button)] || Down(button); }
    bool AnyDown() const { return _down.any(); }

    void BeginFrame() { _down = _up = {}; }

    void Set(Button button, bool down) {
        // Only a change counts, so a second press without a release, or a release without a press,
        // leaves no mark.
        if (_held[Index(button)] == down) return;
        _held[Index(button)] = down;
        (down ? _down : _up).set(Index(button));
    }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }

    // Button values must stay below 256, because indexing a bitset checks no range.
    std::bitset<256> _down, _up, _held;
};

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

struct InputState {
    std::vector<InputEvent> queued, events;
    Buttons<Key> keys;
    Buttons<MouseButton> buttons;
    // Empty until the mouse is first heard from, so that its first position does not count as a
    // move from the origin.
    std::optional<Vec2> mouse;
    Vec2 mouseDelta{};
    std::vector<Touch> touches;

    void ForgetLastFrame() {
        keys.BeginFrame();
        buttons.BeginFrame();
        mouseDelta = Vec2{};
        // A finger that tapped within the last frame has two entries: the first is put back as
        // stationary, then the lifted one erases it. Only earlier entries are erased, so a later
        // landing that reuses the id survives.
        for (const Touch& touch : std::exchange(touches, {})) {
            if (HasLifted(touch)) {
                std::erase_if(touches, [&](const Touch& earlier) { return earlier.id == touch.id; });
            } else {
                touches.push_back({touch.id, TouchPhase::Stationary, touch.position});
            }
        }
    }

    void operator()(const KeyEvent& event) {
        if (!event.repeat && event.key != Key::None) keys.Set(event.key, event.down);
    }

    /// Typed text and the wheel reach the widgets through `Events`, in order.
    void operator()(const TextEvent&) {}
    void operator()(const WheelEvent&) {}

    // Several moves in a frame add up: from 10 to 14 and then to 12 gives a delta of 2.
    void operator()(const MouseMoveEvent& event) {
        if (mouse) mouseDelta += event.position - *mouse;
        mouse = event.position;
    }

    void operator()(const MouseButtonEvent& event) {
        (*this)(MouseMoveEvent{event.position});
        buttons.Set(event.button, event.down);
    }

    void operator()(const Touch& event) {
        if (event.phase == TouchPhase::Began) return touches.push_back(event);

        // Searches from the back, because an id may be listed twice and the latest entry is the
        // one that counts.
        auto known = std::find_if(touches.rbegin(), touches.rend(), [&](auto& touch) { return touch.id == event.id; });
        if (known == touches.rend() || HasLifted(*known)) return;
        // A finger that landed in this frame keeps its entry, so the landing is not lost: a move
        // leaves it as it is, and a lift is listed after it.
        if (known->phase != TouchPhase::Began) {
            *known = event;
        } else if (HasLifted(event)) {
            touches.push_back(event);
        }
    }
};

RunLocal<InputState> state;

}  // namespace

bool Input::KeyDown(Key key) {
    return state->keys.Down(key);
}
bool Input::KeyUp(Key key) {
    return state->keys.Up(key);
}
bool Input::KeyHeld(Key key) {
    return state->keys.Held(key);
}
bool Input::AnyKeyDown() {
    return state->keys.AnyDown();
}
bool Input::MouseDown(MouseButton button) {
    return state->buttons.Down(button);
}
bool Input::MouseUp(MouseButton button) {
    return state->buttons.Up(button);
}
bool Input::MouseHeld(MouseButton button) {
    return state->buttons.Held(button);
}
Vec2 Input::MousePosition() {
    return state->mouse.value_or(Vec2{});
}
Vec2 Input::MouseDelta() {
    return state->mouseDelta;
}
const std::vector<Touch>& Input::Touches() {
    return state->touches;
}
const std::vector<InputEvent>& Input::Events() {
    return state->events;
}

void Input::Push(InputEvent event) {
    state->queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    // Must come before the new events are applied, or it would wipe their presses and movement.
    state->ForgetLastFrame();
    state->events = std::exchange(state->queued, {});
    for (const InputEvent& event : state->events) std::visit(*state, event);
}

}  // namespace tandor
