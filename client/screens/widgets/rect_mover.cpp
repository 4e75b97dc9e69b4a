/*
 * Slides a box from its present pivot to that of another, replacing any move in progress.
 */
#include "client/screens/widgets/rect_mover.h"

namespace tandor {

Tween RectMover::MoveTo(const Ref<ui::Box>& place) {
    const Tween::Step step = [box = objectRect, place, from = objectRect->PivotOnCanvas()](float progress) {
        // The target is read anew at each step, so a moving one is followed.
        if (box && place) box->MovePivotTo(Lerp(from, place->PivotOnCanvas(), progress));
    };

    Tween::KillAll(*this);
    return Tween(*this, animationDuration, [step] { return step; });
}

}  // namespace tandor
