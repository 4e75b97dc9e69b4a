/*
 * Fills a compact card view from a card's data and sets the icon of its type as a tag within the
 * type line. TagOf adds the sprite sheets that those tags name before it returns one, so the
 * label's text never refers to a sheet that was not yet added.
 */
#include "client/competition_view/card_views/card_content_ui.h"

#include "client/content/sprites/sprite_database_manager.h"
#include "platform/base/text.h"
#include "platform/engine/text/sprite_sheets.h"

namespace tandor {
namespace {

/// The icon that each sheet of the type tags holds.
constexpr std::pair<const char*, const char*> SHEET_ICONS[] = {
    {"UI_TEX_Effect_Special", "star"},
    {"UI_TEX_TypeAttack", "sword"},
    {"UI_TEX_TypeDef", "shield"},
    {"UI_TEX_TypeRemix", "speedometer"},
};

/// Empty for a type that has no tag.
std::string_view TagOf(sim::ECardTypes type) {
    for (const auto& [sheet, icon] : SHEET_ICONS) {
        // Sheets found on a later call are skipped, so calling this for card after card does not
        // add them again.
        if (!FindSprite(sheet, std::size_t{0})) AddSprites(sheet, {{.icon = icon}});
    }
    // The match is on text: the names in IconsTypeTags must equal what ToText gives for the type.
    const std::string name = ToText(type);
    for (const auto& [listed, tag] : CardContentUI::IconsTypeTags) {
        if (listed == name) return tag;
    }
    return {};
}

}  // namespace

void CardContentUI::SetCardContent(const sim::CardData& card) {
    cardNameSubtitle->SetText(card.DisplayName);
    descriptionText->SetText(card.Description());
    cardTypeText->SetText(Format("{0} {1} CARD", TagOf(card.CardType), card.CardType));
    for (const auto& cost : {pulsePipText, topPulsePipText}) cost->SetText(ToText(int{card.PulseCost}));

    cardTypeIconInsideImage->sprite = SpriteDatabaseManager::FindSprite(Format("{0}-type", card.CardType));
    cardImage->sprite = SpriteDatabaseManager::FindSprite(card.Id);
}

}  // namespace tandor
