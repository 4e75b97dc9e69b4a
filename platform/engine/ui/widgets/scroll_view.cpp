/*
 * Slides a content box inside a clipping one. Drags, the wheel, coasting and outside calls all end
 * in MoveTo, which measures, clamps and raises Scrolled only on a change. Drag events move the
 * content at once and add up their distance, which the late update turns into the speed that
 * carries on after release.
 */
#include "platform/engine/ui/widgets/scroll_view.h"

#include "platform/base/time.h"
#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {
namespace {

constexpr float UNITS_PER_NOTCH = 120;
/// The share of its speed that a coasting view has left after one second.
constexpr float SPEED_KEPT = 0.03f;
constexpr float RESTING_SPEED = 10;

}  // namespace

void ScrollView::OnAttach() {
    GetBox().clipsChildren = true;
    content = Box::Of(*GetObject().AddChild("Content"));
    content->floating = true;
    content->pivot = Anchor::TopLeft;
    (_axis == Axis::Vertical ? content->anchorMin : content->anchorMax) = Anchor::TopLeft;
}

void ScrollView::SetOffset(float offset) {
    _speed = 0;
    MoveTo(offset);
}

void ScrollView::Reveal(Box& box) {
    const Rect view = GetBox().Bounds();
    const Rect target = box.Bounds();
    const float toLow = Along(view.min - target.min);
    const float toHigh = Along(view.max - target.max);
    // The differences share a sign only when the box sticks out on one side. For a view from 0 to
    // 100 and a box from -30 to 20 they are 30 and 80, and the smaller one is enough. A box that
    // spans the whole view stays put.
    if (toLow * toHigh > 0) SetOffset(_offset + (std::abs(toLow) < std::abs(toHigh) ? toLow : toHigh));
}

bool ScrollView::TakesDrag(Vec2 direction) {
    // Half the length along the axis is reached at 60 degrees from it, so diagonal drags are taken
    // as well.
    return MaxOffset() > 0 && std::abs(Along(direction)) * 2 >= glm::length(direction);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    _draggedThisFrame += Along(event.delta);
    MoveTo(_offset + Along(event.delta));
}

bool ScrollView::OnWheel(Vec2 notches) {
    SetOffset(_offset + (notches.x - notches.y) * UNITS_PER_NOTCH);
    return MaxOffset() > 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    // Frames without movement count as zero, so holding still before release lets the flick die
    // down.
    if (_dragging && seconds > 0) _speed = Lerp(_speed, dragged / seconds, seconds * 20);
    // The power makes the loss independent of the frame rate: a speed of 1000 is 30 after one
    // second, in however many steps.
    if (!_dragging) _speed = std::abs(_speed) > RESTING_SPEED ? _speed * std::pow(SPEED_KEPT, seconds) : 0;
    // This runs even at rest, so that the lengths stay current and the offset is clamped again
    // when the content shrinks.
    MoveTo(_offset + (_dragging ? 0 : _speed * seconds));
}

void ScrollView::OnDisable() {
    _dragging = false;
    _speed = 0;
}

void ScrollView::MoveTo(float offset) {
    const int along = _axis == Axis::Vertical ? 1 : 0;
    _viewLength = GetBox().Size()[along];
    _contentLength = content->Size()[along];
    if (!Renew(_offset, offset > 0 ? std::min(offset, MaxOffset()) : 0)) return;

    content->position[along] = Along({_offset, _offset});
    Scrolled.Raise(_offset);
}

void ScrollBar::Paint(Painter& painter, Vec2 size) {
    if (!view || view->MaxOffset() < 1) return;
    // At half the way with a share of 0.25, the thumb runs from 0.375 to 0.625.
    const float start = view->Offset() / view->MaxOffset() * (1 - ThumbShare());
    const float end = start + ThumbShare();
    const Rect thumb =
        view->ScrollAxis() == Axis::Vertical ? Rect{{0, 1 - end}, {1, 1 - start}} : Rect{{start, 0}, {end, 1}};
    painter.DrawShape({{0, 0}, size}, {.color = trackColor, .radius = ROUND});
    painter.DrawShape({thumb.min * size, thumb.max * size}, {.color = color, .radius = ROUND});
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (!view) return;
    const Rect track = GetBox().Bounds();
    const float along = view->ScrollAxis() == Axis::Vertical ? InverseLerp(track.max.y, track.min.y, event.position.y)
                                                             : InverseLerp(track.min.x, track.max.x, event.position.x);
    // Puts the middle of the thumb under the pointer: with a share of 0.2, the track from 0.1 to
    // 0.9 covers the whole range.
    view->SetOffset(InverseLerp(ThumbShare() / 2, 1 - ThumbShare() / 2, along) * view->MaxOffset());
}

}  // namespace tandor::ui
