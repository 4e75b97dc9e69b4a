#pragma once

#include <span>
#include <vector>

#include "client/competition_view/card_views/card_content_effect_section.h"
#include "client/competition_view/card_views/effect_image_with_separator.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// The full view of a card: its art, its kind, its text and its effects.
class CardContent_New : public Component {
public:
    /// Canvas units.
    static constexpr Vec2 SIZE{640, 380};

    Ref<ui::Shape> frame;
    Ref<ui::Image> cardImage, card_bg, cardtypeIcon_Top, factionIcon;
    Ref<ui::Label> cardName, cardTypeText, targetingTypeText, factionName, pulsePipText, descriptionText;
    Ref<CardContentEffectSection> effectsSection;
    std::vector<EffectImageWithSeparator> bottomCardEffects;

    void SetCardContent(const sim::CardData& card);
    void SetEffects(const sim::CardData& card);
};

void BuildLayout(CardContent_New& view);

/// Shows one view for each card below `content`. It reuses the views that are there, and hides those left over.
void ListCards(Object& content, const Template& viewTemplate, std::span<const sim::CardData> cards);

}  // namespace tandor
