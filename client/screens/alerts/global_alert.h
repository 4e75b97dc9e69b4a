#pragma once

#include <string>

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// The banner that slides in with a short message.
class GlobalAlert : public Component {
public:
    /// The banner, and the two boxes whose anchors it takes.
    Ref<ui::Box> alertRect, shownRect, hideRect;
    Ref<ui::Label> alertText;
    Ref<ui::Group> canvasGroup;
    /// Seconds.
    float animDuration = 5;

    void ShowWithAnimation(std::string text);
    void HideWithAnimation();
    void ShowInstant(std::string text);
    void HideInstant();

private:
    Tween Slide(bool shown);

    bool _showed = false;
};

}  // namespace tandor
