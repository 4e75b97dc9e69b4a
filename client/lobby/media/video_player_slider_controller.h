#pragma once

#include "platform/base/event.h"
#include "platform/engine/ui/layout/box.h"
#include "platform/engine/ui/pointer/pointer_handler.h"

namespace tandor {

/// Turns presses and drags along its box into places in a video.
class VideoPlayerSliderController : public ui::Widget, public ui::PointerHandler, public ui::DragHandler {
public:
    /// From 0 at the left edge to 1 at the right.
    Event<float> OnSliderValueChanged;
    /// True as a drag begins, and false as it ends.
    Event<bool> OnSliderDragEvent;

    void OnPointerDown(const ui::PointerEvent& pointer) override { TrySkip(pointer); }
    void OnBeginDrag(const ui::PointerEvent&) override { OnSliderDragEvent.Raise(true); }
    void OnDrag(const ui::PointerEvent& pointer) override { TrySkip(pointer); }
    void OnEndDrag(const ui::PointerEvent&) override { OnSliderDragEvent.Raise(false); }

private:
    void TrySkip(const ui::PointerEvent& pointer) {
        const Rect bar = GetBox().Bounds();
        OnSliderValueChanged.Raise(InverseLerp(bar.min.x, bar.max.x, pointer.position.x));
    }
};

}  // namespace tandor
