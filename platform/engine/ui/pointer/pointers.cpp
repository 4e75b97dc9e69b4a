/*
 * Turns the frame's input events into calls on the handlers of the objects under the mouse and
 * each finger. A `Pointer` keeps the path of objects below it, a copy of that path from the time
 * of the press, and the objects being pressed and dragged. Events first move the pointer, which
 * renews the path, and only then press or release. A press ends in a click, in a drag, or in
 * neither, and `Cancel` closes whatever is open.
 */
#include "platform/engine/ui/pointer/pointers.h"

#include <map>

#include "platform/base/run_local.h"
#include "platform/base/time.h"
#include "platform/engine/input/input.h"
#include "platform/engine/ui/pointer/pointer_handler.h"
#include "platform/engine/ui/stage.h"

namespace tandor::ui {
namespace {

/// How far a press must move to become a drag, in canvas units.
constexpr float DRAG_THRESHOLD = 16;

/// How often to look for what has moved under a resting mouse.
constexpr double HOVER_SECONDS = 0.1;

/// An object and those around it, innermost first.
using Path = std::vector<Ref<Object>>;

// The handlers are gathered before one is called, so they may change the object's components
// meanwhile. An empty reference gives an empty list, which lets callers send to nobody.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Object>& object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

Path PathAt(Vec2 point) {
    Path path;
    for (Ref<Object> object = Stage::HitTest(point); object; object = object->Parent()) path.push_back(object);
    return path;
}

bool Holds(const Path& path, const Ref<Object>& object) {
    return std::ranges::find(path, object) != path.end();
}

template <class Handler, class Accepts>
Ref<Object> Innermost(const Path& path, Accepts accepts) {
    for (const Ref<Object>& object : path) {
        // Asking stops at the first handler that accepts, so `accepts` may itself do the work, as
        // it does for the wheel.
        if (std::ranges::any_of(HandlersOn<Handler>(object), accepts)) return object;
    }
    return {};
}

/// The mouse or one finger, and what it is doing to the UI.
class Pointer {
public:
    explicit Pointer(std::int64_t id) : _event{.id = id} {}

    bool IsOver(const Object& object) const { return std::ranges::count(_hovered, &object, &Ref<Object>::Get) > 0; }
    bool Presses(const Object& object) const { return _pressed.Get() == &object; }

    void MoveTo(Vec2 position) {
        _event.delta = position - _event.position;
        _event.position = position;
        LookBelow();
        // The path is renewed even without movement, since the objects below may have changed;
        // only the move and drag notices need a real step.
        if (_event.delta == Vec2{}) return;

        for (const Ref<Object>& object : _hovered) Send(object, &PointerHandler::OnPointerMove);
        if (!_dragged) TryToBeginDrag();
        // A drag that has just begun gets its first `OnDrag` from the same event, right after
        // `OnBeginDrag`.
        Send(_dragged, &DragHandler::OnDrag);
    }

    void LookBelow() { Hover(PathAt(_event.position)); }

    void Press() {
        // Ends a press whose release never arrived, so that each `OnPointerDown` has its
        // `OnPointerUp`.
        Cancel();
        _event.pressPosition = _event.position;
        _pressPath = _hovered;
        _pressed = ControlBelow();
        // `_pressed` is set already, so listeners that ask `IsPressing` see the new press.
        Pointers::Pressed().Raise(_hovered.empty() ? nullptr : _hovered.front());
        Send(_pressed, &PointerHandler::OnPointerDown);
    }

    void Release() {
        // Must be settled before `Cancel` empties both fields. Leaving the control and coming back
        // still counts as a click, unless a drag began.
        const Ref<Object> clicked = !_dragged && _pressed == ControlBelow() ? _pressed : nullptr;
        Cancel();
        Send(clicked, &PointerHandler::OnPointerClick);
    }

    void Cancel() {
        _pressPath.clear();
        // The fields are emptied before the handlers run, so a handler that asks about the press
        // finds it over.
        Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp);
        Send(std::exchange(_dragged, {}), &DragHandler::OnEndDrag);
    }

    void Turn(Vec2 notches) {
        Guarded(
            [&] { Innermost<DragHandler>(_hovered, [&](const auto& handler) { return handler->OnWheel(notches); }); });
    }

    void Hover(Path path) {
        // The new path is in place before any notice goes out, and exits precede entries. An
        // object on both paths, such as a panel around two buttons, hears nothing.
        const Path before = std::exchange(_hovered, std::move(path));
        for (const Ref<Object>& object : before) {
            if (!Holds(_hovered, object)) Send(object, &PointerHandler::OnPointerExit);
        }
        for (const Ref<Object>& object : _hovered) {
            if (!Holds(before, object)) Send(object, &PointerHandler::OnPointerEnter);
        }
    }

private:
    Ref<Object> ControlBelow() const {
        return Innermost<PointerHandler>(_hovered, [](const auto&) { return true; });
    }

    void TryToBeginDrag() {
        // Measured from the press and not from the last event: 10 across and 10 up is about 14.1
        // and too little, 12 and 12 is about 17 and enough.
        const Vec2 moved = _event.position - _event.pressPosition;
        if (glm::length(moved) < DRAG_THRESHOLD) return;
        // The path is empty when nothing is pressed, so a mouse that merely moves drags nothing.
        // If all decline, they are asked again at the next move.
        _dragged = Innermost<DragHandler>(_pressPath, [&](const auto& handler) { return handler->TakesDrag(moved); });
        // When an object other than the pressed one takes the drag, such as a list around a
        // button, the press ends without a click.
        if (_dragged && _dragged != _pressed) Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp);
        Send(_dragged, &DragHandler::OnBeginDrag);
    }

    template <class Handler>
    void Send(const Ref<Object>& object, void (Handler::*notice)(const PointerEvent&)) const {
        const Pin pin = object ? object->TakePin() : nullptr;
        for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
            // Tested just before the call, since an earlier handler may have destroyed this one.
            if (handler) Guarded([&] { ((*handler).*notice)(_event); });
        }
    }

    PointerEvent _event;
    Path _hovered;
    Path _pressPath;
    Ref<Object> _pressed;
    Ref<Object> _dragged;
};

struct PointerState {
    std::map<std::int64_t, Pointer> pointers;
    Event<Ref<Object>> pressed;
    double nextLook = 0;

    Pointer& Find(std::int64_t id) { return pointers.try_emplace(id, id).first->second; }
    Pointer& Mouse() { return Find(PointerEvent::MOUSE); }

    void operator()(const KeyEvent&) {}
    void operator()(const TextEvent&) {}
    void operator()(const WheelEvent& event) { Mouse().Turn(event.notches); }
    void operator()(const MouseMoveEvent& event) { Mouse().MoveTo(Stage::FromPixels(event.position)); }

    void operator()(const MouseButtonEvent& event) {
        if (event.button != MouseButton::Left) return;
        // Moves first, so that the press or release acts on what lies at the event's own position.
        Mouse().MoveTo(Stage::FromPixels(event.position));
        event.down ? Mouse().Press() : Mouse().Release();
    }

    void operator()(const Touch& touch) {
        Pointer& finger = Find(touch.id);
        finger.MoveTo(Stage::FromPixels(touch.position));
        if (touch.phase == TouchPhase::Began) finger.Press();
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return;

        touch.phase == TouchPhase::Ended ? finger.Release() : finger.Cancel();
        // A lifted finger hovers over nothing, so the objects below it get their exit before it is
        // forgotten.
        finger.Hover({});
        pointers.erase(touch.id);
    }
};

RunLocal<PointerState> state;

}  // namespace

void Pointers::Dispatch() {
    for (const InputEvent& event : Input::Events()) std::visit(*state, event);

    // Without the second test, `Mouse` would create a pointer on a device that has sent no mouse
    // events.
    if (Time::RealNow() < state->nextLook || !state->pointers.contains(PointerEvent::MOUSE)) return;
    state->nextLook = Time::RealNow() + HOVER_SECONDS;
    state->Mouse().LookBelow();
}

bool Pointers::IsHovering(const Object& object) {
    return std::ranges::any_of(state->pointers, [&](const auto& entry) { return entry.second.IsOver(object); });
}

bool Pointers::IsPressing(const Object& object) {
    return std::ranges::any_of(state->pointers, [&](const auto& entry) { return entry.second.Presses(object); });
}

Event<Ref<Object>>& Pointers::Pressed() {
    return state->pressed;
}

}  // namespace tandor::ui
