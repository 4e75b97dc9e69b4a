/*
 * Fills a card's tooltip, sizes it and places it over the hand. SetTooltip writes the texts, takes
 * effect rows from a pool that grows but never shrinks, and then works out the width. The position
 * comes last, because the shift at the ends of the hand depends on that width.
 */
#include "client/race_view/hand/tooltip/card_tooltip_ui.h"

#include "client/competition_view/card_views/card_look.h"
#include "client/kit/theme.h"
#include "client/screens/widgets/card_effect_to_ui_system.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

constexpr int LEFTMOST_CARD = 1;
constexpr int RIGHTMOST_CARD = 5;

}  // namespace

void CardTooltipUI::SetShown(bool shown) {
    SetActive(shown);
    tooltipArrow->SetActive(shown);
}

void CardTooltipUI::SetTooltip(const sim::CardData& card, const SpriteDatabaseManager& sprites, int cardInHandIndex) {
    const std::string typeText = ToText(card.TargetingType);
    cardTargetingType->SetText(typeText);
    tooltipBackground->SetStyle(theme::Accented(AccentOf(card.CardType)));

    int count = 0;
    // The count rises just for effects that have something to show, so skipped ones leave no empty
    // row between the others.
    for (const sim::CardEffectData& effect : card.CardEffects) {
        const auto item = CardEffectToUISystem::GetItem(effect, sprites);
        if (!item) continue;
        UITooltipEffect& row = CreateTooltipEffect(count++);
        row.SetEffectText(item->value);
        row.SetEffectIcon(item->sprite);
    }
    // Rows left from a card with more effects are hidden and kept for later use.
    for (int spare = count; spare < std::ssize(_uiTooltipsEffect); ++spare) _uiTooltipsEffect[spare]->SetActive(false);

    const float width = GetBoxSize(typeText, count);
    tooltipBackground->GetBox().width = width;
    SetTooltipPosition(cardInHandIndex, width);
}

// The index may be at most one past the last row. SetTooltip counts up from 0, which keeps to
// that.
UITooltipEffect& CardTooltipUI::CreateTooltipEffect(int index) {
    if (index == std::ssize(_uiTooltipsEffect))
        _uiTooltipsEffect.push_back(effectsAnchor->AddChild("Effect", uiTooltipEffectTemplate)->Get<UITooltipEffect>());
    _uiTooltipsEffect[index]->SetActive(true);
    return *_uiTooltipsEffect[index];
}

// The wider of heading and effects decides. With the default sizes, 10 characters and 2 effects
// give 2 * 20 + max(20 + 140, 170) = 210.
float CardTooltipUI::GetBoxSize(const std::string& typeText, int effectsCount) const {
    return 2 * marginSize + std::max(iconSize + characterSize * typeText.size(), effectSize * effectsCount);
}

void CardTooltipUI::SetTooltipPosition(int cardInHandIndex, float width) {
    // A widget moves between the places of the hand, so one in the middle drops the offset that it had at an end.
    float& x = GetBox().position.x;
    // The width is in the tooltip's own units and the offset in its parent's, hence the scale. At
    // scale 1, a width of 210 and a left point of -88 give x = -88 + 105 = 17.
    const float halfWidth = GetObject().transform.localScale.x * width / 2;
    x = 0;
    if (cardInHandIndex == LEFTMOST_CARD) x = leftSidePoint + halfWidth;
    if (cardInHandIndex == RIGHTMOST_CARD) x = rightSidePoint - halfWidth;
}

}  // namespace tandor
