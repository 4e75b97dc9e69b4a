#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor {

/// Moves a box between the places of two others.
class RectMover : public Component {
public:
    Ref<ui::Box> objectRect, position1Rect, position2Rect;
    /// Seconds.
    float animationDuration = 0.3f;

    void MoveToPosition1() { MoveTo(position1Rect); }
    void MoveToPosition2() { MoveTo(position2Rect); }
    void MoveToPosition1Instant() { MoveTo(position1Rect).Complete(); }
    void MoveToPosition2Instant() { MoveTo(position2Rect).Complete(); }

private:
    Tween MoveTo(const Ref<ui::Box>& place);
};

}  // namespace tandor
