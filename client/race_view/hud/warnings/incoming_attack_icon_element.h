#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

/// The icon of one incoming attack, whose colour tells how near it is.
class IncomingAttackIconElement : public Component {
public:
    enum class IconVariants { Normal, Far, Close, VeryClose, Activated };

    Ref<ui::Image> icon;
    Ref<Animator> animator;
    float timeShowingActivatedState = 0.35f;

    /// With a time to the hit, the colour follows the clock.
    void EnableIcon(ui::Sprite sprite, float secondsToHitTarget);
    void DisableIcon(bool reachedTarget, Callback<> animationFinishedCallback);
    void DisableIconWithoutAnim();
    void SetVariant(IconVariants variant);
    /// By its place in the panel.
    void SetAlphaState(int index);

    // The clips call these at their ends.
    void IncomingAttackAppearFinished();
    void IncomingAttackDisappearFinished();

private:
    Routine CountDown(float seconds);
    Routine FlashAndDisappear();

    Callback<> _animationFinishedCallback;
    IconVariants _currentIconVariant = IconVariants::Normal;
};

}  // namespace tandor
