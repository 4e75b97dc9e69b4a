#pragma once

#include <vector>

#include "client/race_view/hand/tooltip/ui_tooltip_effect.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/shape.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

class SpriteDatabaseManager;

/// What a long press on a card shows: how the card finds its target, and the numbers of its effects.
class CardTooltipUI : public ui::Widget {
public:
    Ref<ui::Label> cardTargetingType;
    Ref<Object> effectsAnchor;
    /// Its root has a `UITooltipEffect`.
    Template uiTooltipEffectTemplate;
    Ref<ui::Shape> tooltipBackground;
    Ref<Object> tooltipArrow;
    /// From the card's middle to its edges, which the tooltips of the outer cards do not pass.
    float leftSidePoint = 0, rightSidePoint = 0;
    float marginSize = 20, iconSize = 20, characterSize = 14, effectSize = 85;

    virtual void Activate() { SetShown(true); }
    virtual void Deactivate() { SetShown(false); }
    bool IsOpen() const { return GetObject().IsActiveSelf(); }
    virtual void SetTooltip(const sim::CardData& card, const SpriteDatabaseManager& sprites, int cardInHandIndex);

    float GetBoxSize(const std::string& typeText, int effectsCount) const;

private:
    void SetShown(bool shown);
    UITooltipEffect& CreateTooltipEffect(int index);
    void SetTooltipPosition(int cardInHandIndex, float width);

    std::vector<Ref<UITooltipEffect>> _uiTooltipsEffect;
};

/// The tooltip of the faction power, which never opens.
class FactionCardTooltipUI final : public CardTooltipUI {
public:
    void Activate() override {}
    void SetTooltip(const sim::CardData&, const SpriteDatabaseManager&, int) override {}
};

}  // namespace tandor
