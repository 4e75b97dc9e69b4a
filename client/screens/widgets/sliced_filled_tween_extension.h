#pragma once

#include "platform/engine/animation/tweens.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {

/// Animates bars.
class SlicedFilledTweenExtension {
public:
    /// The end is kept between 0 and 1. `Tween::KillAll(target)` stops it.
    static Tween DOFillAmount(const Ref<ui::Fillable>& target, float endValue, float duration) {
        return tween::To(target, target->fillAmount, Clamp01(endValue), duration);
    }
};

}  // namespace tandor
