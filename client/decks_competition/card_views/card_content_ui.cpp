/*
 * Fills the widgets of one card view from a card's data: its texts, pulse cost, type icon and
 * artwork.
 */
#include "client/decks_competition/card_views/card_content_ui.h"

#include <array>

#include "client/app/service_locator.h"
#include "client/lobby/sprites/sprite_database_manager.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

/// In the order of `ECardTypes`.
constexpr std::array IconsTypeTags{
    R"(<sprite="UI_TEX_TypeAttack" index=0>)",
    R"(<sprite="UI_TEX_TypeDef" index=0>)",
    R"(<sprite="UI_TEX_TypeRemix" index=0>)",
    R"(<sprite="UI_TEX_Effect_Special" index=0>)",
};

}  // namespace

void CardContentUI::SetCardContent(const sim::CardData& card) {
    cardNameSubtitle->SetText(card.DisplayName);
    descriptionText->SetText(card.Description());
    // The type's number is the index of its tag, and `at` throws for a number beyond the four
    // tags, so a new type needs a tag too.
    cardTypeText->SetText(Format("{0} {1} CARD", IconsTypeTags.at(static_cast<std::size_t>(card.CardType)), card.CardType));
    for (const auto& cost : {pulsePipText, topPulsePipText}) cost->SetText(ToText(int{card.PulseCost}));

    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    // The icon's id is derived from the type, with "-type" appended, while the artwork is found
    // under the card's own id.
    cardTypeIconInsideImage->sprite = sprites->GetSpriteById(Format("{0}-type", card.CardType));
    cardImage->sprite = sprites->GetSpriteById(card.Id);
}

}  // namespace tandor
