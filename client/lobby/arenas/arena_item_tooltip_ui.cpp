/*
 * Slides and fades a tooltip from the position and colours it had when it was created. OnCreate
 * records them before it hides the tooltip, and hover events then animate towards or away from
 * them.
 */
#include "client/lobby/arenas/arena_item_tooltip_ui.h"

#include "platform/engine/animation/tweens.h"

namespace tandor {

void ArenaItemTooltipUI::OnCreate() {
    _initialLocalYPos = GetBox().position.y;
    _bgImage = GetObject().Get<ui::Shape>();
    _bgColor = _bgImage->color;
    _borderColor = _bgImage->border.color;
    _textColor = textToShow->color;
    SetColor(_invisibleColor);
    SetActive(false);
}

void ArenaItemTooltipUI::OnHoverEnter() {
    SetActive(true);
    Animate(_initialLocalYPos - YPosToMoveWhenShow, _visibleColor);
}

void ArenaItemTooltipUI::OnHoverExit() {
    Animate(_initialLocalYPos + YPosToMoveWhenShow, _invisibleColor).OnComplete({*this, [this] { SetActive(false); }});
}

Tween ArenaItemTooltipUI::Animate(float y, Color color) {
    // Stops a running exit, so that the new tweens carry on from the colour and position reached.
    KillAllTweens();
    tween::Value(*this, _color, color, animationTime, [this](Color shown) { SetColor(shown); });
    return tween::To(*this, GetBox().position.y, y, animationTime);
}

void ArenaItemTooltipUI::SetColor(Color color) {
    // Keeps the tint, not the result: a tint alpha of 0.5 on a laid-out alpha of 0.86 shows 0.43.
    _color = color;
    _bgImage->color = _bgColor * color;
    _bgImage->border.color = _borderColor * color;
    textToShow->color = _textColor * color;
}

}  // namespace tandor
