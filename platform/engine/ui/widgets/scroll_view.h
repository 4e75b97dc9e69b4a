#pragma once

#include "platform/engine/ui/pointer/pointer_handler.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {

/// A window on content that may be longer than it. It follows a drag or the wheel, and coasts after a flick.
class ScrollView : public Widget, public DragHandler {
public:
    /// With the new `Offset`.
    Event<float> Scrolled;
    /// A child that is made with the view, and is as long as what is put in it.
    Ref<Box> content;

    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    Object& Inside() const override { return content->GetObject(); }
    Axis ScrollAxis() const { return _axis; }

    /// Canvas units from the top, or from the left.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float MaxOffset() const { return std::max(_contentLength - _viewLength, 0.0f); }

    /// The visible share of the content, from 0 to 1. Like `MaxOffset`, it is as of the last frame or move.
    float ShownShare() const { return _contentLength > _viewLength ? _viewLength / _contentLength : 1; }

    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd() { SetOffset(std::numeric_limits<float>::max()); }
    /// Moves no further than it takes to bring a box of the content into view.
    void Reveal(Box& box);

    bool TakesDrag(Vec2 direction) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    bool OnWheel(Vec2 notches) override;

protected:
    void OnAttach() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    float Along(Vec2 movement) const { return _axis == Axis::Vertical ? movement.y : -movement.x; }
    void MoveTo(float offset);

    Axis _axis;
    float _offset = 0;
    float _viewLength = 0;
    float _contentLength = 0;
    float _speed = 0;  ///< Units a second.
    float _draggedThisFrame = 0;
    bool _dragging = false;
};

/// Shows where a scroll view stands, and moves it when dragged. It draws nothing while all the content fits.
class ScrollBar final : public Graphic, public PointerHandler, public DragHandler {
public:
    Ref<ScrollView> view;
    Color trackColor = CLEAR;

    void Paint(Painter& painter, Vec2 size) override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override { return view && view->OnWheel(notches); }

private:
    float ThumbShare() const { return std::max(view->ShownShare(), 0.08f); }
};

}  // namespace tandor::ui
