#include "client/lobby/arenas/arena_item_tooltip_ui.h"

#include "platform/engine/animation/tweens.h"

namespace tandor {

void ArenaItemTooltipUI::OnCreate() {
    _initialLocalYPos = GetBox().position.y;
    _group = GetObject().GetOrAdd<ui::Group>();
    _group->alpha = 0;
    SetActive(false);
}

void ArenaItemTooltipUI::OnHoverEnter() {
    SetActive(true);
    Animate(_initialLocalYPos - YPosToMoveWhenShow, 1);
}

void ArenaItemTooltipUI::OnHoverExit() {
    Animate(_initialLocalYPos + YPosToMoveWhenShow, 0).OnComplete({*this, [this] { SetActive(false); }});
}

Tween ArenaItemTooltipUI::Animate(float y, float alpha) {
    KillAllTweens();
    tween::To(*this, _group->alpha, alpha, animationTime);
    return tween::To(*this, GetBox().position.y, y, animationTime);
}

}  // namespace tandor
