/*
 * Runs the same alpha pulse on a group of graphics, either in unison or staggered. Both components
 * start it in OnEnable and own its tweens, so that disabling them can kill the lot.
 */
#include "client/screens/widgets/fade_animations.h"

#include "platform/engine/animation/tweens.h"

namespace tandor {
namespace {

Tween Pulse(const Component& owner, const Ref<ui::Graphic>& graphic, float alpha, float fadeSeconds,
            float holdSeconds) {
    // A killed pulse can leave the graphic half faded, so each one starts from full alpha.
    graphic->color.a = 1;
    const Tween fade = tween::Tint(graphic, graphic->color.WithAlpha(alpha), fadeSeconds);
    return Sequence(owner).Then(fade).Wait(holdSeconds).Yoyo();
}

}  // namespace

void AnimFadeInOutAlpha::OnEnable() {
    for (const auto& graphic : graphicsToAnimate) Pulse(*this, graphic, fadeOutAlpha, fadeOutDuration, fadeOutTime);
}

void SequencialAnimFadeInOutAlpha::OnCreate() {
    if (!squaresToAnimate.empty()) _baseColor = squaresToAnimate.front()->color;
}

void SequencialAnimFadeInOutAlpha::OnEnable() {
    float delay = 0;
    for (const auto& square : squaresToAnimate) {
        square->color = _baseColor;
        Pulse(*this, square, fadeOutAlpha, fadeOutDuration, fadeOutTime).Delay(delay);
        // With the default step the third square starts 0.6 seconds after the first.
        delay += delayIncrement;
    }
}

}  // namespace tandor
