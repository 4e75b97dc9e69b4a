/*
 * Plays one icon from its appearance to its exit. The colour advances by countdown or by calls
 * from outside, and the current variant is remembered so that a clip is not restarted needlessly.
 * An animated exit reports back through a callback once its clip has ended, while the immediate
 * one reports nothing.
 */
#include "client/race_view/hud/warnings/incoming_attack_icon_element.h"

#include <array>

namespace tandor {

void IncomingAttackIconElement::EnableIcon(ui::Sprite sprite, float secondsToHitTarget) {
    // The icon may still be on its way out, or in the colour of an earlier attack.
    DisableIconWithoutAnim();
    icon->sprite = std::move(sprite);
    SetActive(true);
    animator->Play("ColorDefault");
    animator->Play("Appear");
    if (secondsToHitTarget > 0) StartRoutine(CountDown(secondsToHitTarget));
}

Routine IncomingAttackIconElement::CountDown(float seconds) {
    // For a hit in 4 seconds, the icon turns Close after 2 and VeryClose after 3.
    co_await Delay(seconds * 0.5f);
    SetVariant(IconVariants::Close);
    co_await Delay(seconds * 0.25f);
    SetVariant(IconVariants::VeryClose);
}

void IncomingAttackIconElement::IncomingAttackAppearFinished() {
    // A nearer colour may have been set while the icon was appearing, and must not fall back to
    // Far.
    if (_currentIconVariant == IconVariants::Normal) SetVariant(IconVariants::Far);
}

void IncomingAttackIconElement::SetVariant(IconVariants variant) {
    // Indexed by the variant's number, so the order must match the enum.
    static constexpr std::array STATES{"ColorDefault", "ColorFar", "ColorClose", "ColorVeryClose", "ColorActivated"};
    if (std::exchange(_currentIconVariant, variant) != variant) animator->Play(STATES.at(static_cast<int>(variant)));
}

void IncomingAttackIconElement::SetAlphaState(int index) {
    if (IsActiveAndEnabled()) animator->Play(index == 2 ? "Alpha25" : index == 1 ? "Alpha75" : "Alpha100");
}

void IncomingAttackIconElement::DisableIcon(bool reachedTarget, Callback<> animationFinishedCallback) {
    _animationFinishedCallback = std::move(animationFinishedCallback);
    // Stops the countdown, which could otherwise recolour the icon on its way out.
    StopAllRoutines();
    if (reachedTarget) {
        StartRoutine(FlashAndDisappear());
    } else {
        animator->Play("Disappear");
    }
}

Routine IncomingAttackIconElement::FlashAndDisappear() {
    SetVariant(IconVariants::Activated);
    co_await Delay(timeShowingActivatedState);
    animator->Play("Disappear");
}

void IncomingAttackIconElement::IncomingAttackDisappearFinished() {
    GetObject().SetSiblingIndex(0);
    SetActive(false);
    // Comes last because the owner may give this same icon to a waiting attack during the call,
    // and hiding it afterwards would hide that attack.
    std::exchange(_animationFinishedCallback, nullptr)();
}

void IncomingAttackIconElement::DisableIconWithoutAnim() {
    SetActive(false);
    _currentIconVariant = IconVariants::Normal;
}

}  // namespace tandor
