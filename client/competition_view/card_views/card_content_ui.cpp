#include "client/competition_view/card_views/card_content_ui.h"

#include <array>

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/base/text.h"
#include "platform/engine/text/sprite_sheets.h"

namespace tandor {
namespace {

/// The sheet and the icon that stand for each card type among letters, in the order of `ECardTypes`.
constexpr auto TYPE_SHEETS = std::to_array<std::pair<const char*, const char*>>({
    {"UI_TEX_TypeAttack", "sword"},
    {"UI_TEX_TypeDef", "shield"},
    {"UI_TEX_TypeRemix", "speedometer"},
    {"UI_TEX_Effect_Special", "star"},
});

std::string IconTagOf(sim::ECardTypes type) {
    const auto [sheet, icon] = TYPE_SHEETS.at(static_cast<std::size_t>(type));
    if (!FindSprite(sheet, std::size_t{0})) AddSprites(sheet, {{.icon = icon}});
    return Format(R"(<sprite="{0}" index=0>)", sheet);
}

}  // namespace

void CardContentUI::SetCardContent(const sim::CardData& card) {
    cardNameSubtitle->SetText(card.DisplayName);
    descriptionText->SetText(card.Description());
    cardTypeText->SetText(Format("{0} {1} CARD", IconTagOf(card.CardType), card.CardType));
    for (const auto& cost : {pulsePipText, topPulsePipText}) cost->SetText(ToText(int{card.PulseCost}));

    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    cardTypeIconInsideImage->sprite = sprites->GetSpriteById(Format("{0}-type", card.CardType));
    cardImage->sprite = sprites->GetSpriteById(card.Id);
}

}  // namespace tandor
