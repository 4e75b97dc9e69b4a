#pragma once

#include <vector>

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {

/// Fades graphics out and in again, all together, for as long as it is enabled.
class AnimFadeInOutAlpha : public Component {
public:
    std::vector<Ref<ui::Graphic>> graphicsToAnimate;
    float fadeOutAlpha = 0.1f;
    /// Seconds: of the fade, and of the hold at its end.
    float fadeOutDuration = 0.5f;
    float fadeOutTime = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override { Tween::KillAll(*this); }
};

/// Fades squares out and in again, one after the other: the loading bar of a button.
class SequencialAnimFadeInOutAlpha : public Component {
public:
    std::vector<Ref<ui::Graphic>> squaresToAnimate;
    float fadeOutAlpha = 0.1f;
    /// Seconds: of the fade, of the hold at its end, and from one square to the next.
    float fadeOutDuration = 0.5f;
    float fadeOutTime = 0;
    float delayIncrement = 0.3f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Tween::KillAll(*this); }

private:
    Color _baseColor;
};

}  // namespace tandor
