/*
 * Moves a banner between two placements by blending its anchors and its alpha together. Every
 * entry point goes through Slide, and the instant ones complete the tween at once. The flag holds
 * the direction last asked for, not whether the motion has ended.
 */
#include "client/screens/alerts/global_alert.h"

namespace tandor {

void GlobalAlert::ShowWithAnimation(std::string text) {
    alertText->SetText(std::move(text));
    Slide(true);
}

void GlobalAlert::HideWithAnimation() {
    if (_showed) Slide(false);
}

void GlobalAlert::ShowInstant(std::string text) {
    alertText->SetText(std::move(text));
    Slide(true).Complete();
}

void GlobalAlert::HideInstant() {
    Slide(false).Complete();
}

Tween GlobalAlert::Slide(bool shown) {
    _showed = shown;
    // Starting from the present placement and alpha lets a slide that is reversed midway go on
    // without a jump: hidden at alpha 0.4, it fades from 0.4 to 0.
    const ui::Placement from = *alertRect;
    const ui::Placement to = shown ? *shownRect : *hideRect;
    const Tween::Step step = [this, from, to, shown, alpha = canvasGroup->alpha](float progress) {
        alertRect->anchorMin = Lerp(from.anchorMin, to.anchorMin, progress);
        alertRect->anchorMax = Lerp(from.anchorMax, to.anchorMax, progress);
        canvasGroup->alpha = Lerp(alpha, shown ? 1.0f : 0.0f, progress);
    };

    // An earlier slide would go on writing the same anchors.
    Tween::KillAll(*this);
    return Tween(*this, animDuration, [step] { return step; });
}

}  // namespace tandor
