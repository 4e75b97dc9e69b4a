/*
 * Turns a card's effects into display items and writes them into a fixed set of rows.
 */
#include "client/competition_view/card_views/card_content_effect_section.h"

#include "client/screens/widgets/card_effect_to_ui_system.h"

namespace tandor {

void CardEffectUI::SetEffect(ui::Sprite icon, std::string description, std::string value) {
    effectIcon->sprite = std::move(icon);
    effectNameText->SetText(std::move(description));
    effectValueText->SetText(std::move(value));
}

void CardContentEffectSection::ShowEffectSection(const sim::CardData& card) {
    const std::vector<CardEffectToUIItem> items = CardEffectToUISystem::GetEffectForUI(card.CardEffects);
    // The loop runs over rows, not items: with three rows and one item the last two are hidden,
    // and a fourth item would not be shown.
    for (std::size_t i = 0; i < cardEffectUIs.size(); ++i) {
        cardEffectUIs[i]->SetActive(i < items.size());
        if (i < items.size()) cardEffectUIs[i]->SetEffect(items[i].sprite, items[i].description, items[i].value);
    }
}

}  // namespace tandor
