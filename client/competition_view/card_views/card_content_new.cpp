/*
 * Fills a card view with a card's texts, sprites and colours, and matches a row of such views to a
 * list of cards. `ListCards` passes views that may have shown another card to `SetCardContent`,
 * which writes the new card over the old one.
 */
#include "client/competition_view/card_views/card_content_new.h"

#include "client/app/service_locator.h"
#include "client/competition_view/card_views/card_look.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "client/kit/theme.h"
#include "platform/base/text.h"

namespace tandor {

void CardContent_New::SetCardContent(const sim::CardData& card) {
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    const auto materials = ServiceLocator::Get<UIMaterialDatabaseManager>();
    // One colour per card type ties the frame, the background, the type icon and the type text
    // together.
    const Color accent = AccentOf(card.CardType);

    frame->SetStyle(theme::Accented(accent));
    card_bg->color = cardtypeIcon_Top->color = cardTypeText->color = accent;
    // A missing material is replaced by a default one, so a reused view does not keep the previous
    // card's.
    card_bg->material = materials->GetMaterial(Format("maskable-{0}", card.CardType)).value_or(ui::Material{});
    if (const ui::Sprite background =
            sprites->GetSpriteByIdInCollection(ToText(card.TargetingType), "CardsBackgrounds"))
        card_bg->sprite = background;
    cardImage->sprite = sprites->GetSpriteById(card.Id);
    cardtypeIcon_Top->sprite = sprites->GetSpriteById(Format("top-{0}", card.CardType));
    factionIcon->sprite = sprites->GetSpriteById(Format("top-{0}", card.FactionType));

    cardName->SetText(card.DisplayName);
    cardTypeText->SetText(ToText(card.CardType));
    targetingTypeText->SetText(ToText(card.TargetingType));
    factionName->SetText(ToText(card.FactionType));
    pulsePipText->SetText(ToText(int{card.PulseCost}));
    descriptionText->SetText(card.Description());
    SetEffects(card);
}

// Shows the effects in two places: as small icons and as rows with values.
void CardContent_New::SetEffects(const sim::CardData& card) {
    ShowEffectIcons(bottomCardEffects, card);
    effectsSection->ShowEffectSection(card);
}

void ListCards(Object& content, const Template& viewTemplate, std::span<const sim::CardData> cards) {
    auto views = content.GetAllInChildren<CardContent_New>(Search::All);
    while (views.size() < cards.size()) views.push_back(content.AddChild("Card", viewTemplate)->Get<CardContent_New>());
    // With five views and three cards, the last two views are hidden but kept for a longer list.
    // With seven cards, two views have been added above, so each card has one.
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < cards.size());
        if (i < cards.size()) views[i]->SetCardContent(cards[i]);
    }
}

}  // namespace tandor
