#pragma once

#include <string>

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/layout/box.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// A note on an arena's card that slides in while the pointer is over what it explains.
class ArenaItemTooltipUI : public ui::Widget {
public:
    Ref<ui::Label> textToShow;
    float YPosToMoveWhenShow = 25;

    /// Seconds.
    float animationTime = 0.5f;

    void SetTooltipText(std::string text) { textToShow->SetText(std::move(text)); }
    void OnHoverEnter();
    void OnHoverExit();
    void KillAllTweens() { Tween::KillAll(*this); }

protected:
    void OnCreate() override;

private:
    Tween Animate(float y, Color color);
    /// Tints the image and the text, as laid out, by `color`.
    void SetColor(Color color);

    /// The image on the tooltip's own object.
    Ref<ui::Shape> _bgImage;
    float _initialLocalYPos = 0;
    Color _invisibleColor = WHITE.WithAlpha(0);
    Color _visibleColor = WHITE;

    Color _color = WHITE;
    Color _bgColor, _borderColor, _textColor;
};

}  // namespace tandor
