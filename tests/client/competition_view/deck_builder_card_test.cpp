/*
 * Draws one card widget several times over with different card data and checks that nothing of the
 * card before stays visible. The fixture mounts the content and the sprite database, since its
 * helpers tell effects apart by the sprite that their description resolves to. The expected icons
 * come from the same lookup, so the test compares the widget with the card data and names no
 * sprite itself.
 */
#include "client/competition_view/deck_builder/deck_builder_card.h"

#include "client/content/sprites/sprite_database_manager.h"
#include "tests/support/balancing_test.h"
#include "tests/support/content.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class DeckBuilderCards : public BalancingTest {
protected:
    // The widget member is initialised before this body runs, so it is created while no content is
    // mounted yet. Content and sprites have to be ready by the first SetCard.
    DeckBuilderCards() {
        MountAllContent();
        Object::Create("Sprites")->Add<SpriteDatabaseManager>();
    }

    /// A shipped card with effects of its own, and as many as four effect descriptions, each with another icon.
    sim::CardData CardWithEffects(std::size_t count) const {
        std::vector<sim::CardEffectData> described;
        for (const sim::CardData& card : balancing->GetCardDatabase()->CardDatas) {
            for (const sim::CardEffectData& effect : card.CardEffects) {
                // Once count effects are found, the loops run on without adding more. A shortage
                // of distinct icons is therefore the one way to fail the size check below.
                if (effect.Description.empty() || described.size() == count) continue;
                const bool known = std::ranges::any_of(described, [&](const auto& other) {
                    return SpriteDatabaseManager::FindSprite(other.Description) ==
                           SpriteDatabaseManager::FindSprite(effect.Description);
                });
                if (!known) described.push_back(effect);
            }
        }
        EXPECT_EQ(described.size(), count);
        sim::CardData card = Card("homer");
        card.CardEffects = described;
        return card;
    }

    /// The icons that show, in their order.
    std::vector<ui::Sprite> Icons() const {
        std::vector<ui::Sprite> shown;
        for (const EffectImageWithSeparator& slot : widget->look.effects) {
            if (slot.effectImage->GetObject().IsActiveSelf()) shown.push_back(slot.effectImage->overrideSprite);
        }
        return shown;
    }

    static ui::Sprite Icon(const sim::CardData& card, std::size_t effect) {
        return SpriteDatabaseManager::FindSprite(card.CardEffects.at(effect).Description);
    }

    Ref<DeckBuilderCard> widget = Object::Create("Card")->Add<DeckBuilderCard>();
};

TEST_F(DeckBuilderCards, AReusedCardShowsOnlyTheColourAndTheEffectsOfTheCardThatItShowsNow) {
    BuildCollectionCardLayout(*widget);
    ASSERT_EQ(widget->look.effects.size(), 3u);

    // More effects than slots: as many as there are slots.
    const sim::CardData many = CardWithEffects(4);
    // The orange expected below belongs to offensive cards, so a change of this card's type in the
    // content stops the test here.
    ASSERT_EQ(many.CardType, sim::ECardTypes::Offensive);
    widget->SetCard(many, {});
    EXPECT_THAT(Icons(), ElementsAre(Icon(many, 0), Icon(many, 1), Icon(many, 2)));
    EXPECT_EQ(widget->look.background->color, Color::Hex(0xff552b));

    sim::CardData fewer = CardWithEffects(2);
    fewer.CardType = sim::ECardTypes::Special;
    // CardWithEffects(2) finds the same first two effects as CardWithEffects(4). Without the
    // reversal, slots 0 and 1 would already hold the right icons, and a SetCard that left them
    // alone would pass.
    std::ranges::reverse(fewer.CardEffects);
    widget->SetCard(fewer, {});
    EXPECT_THAT(Icons(), ElementsAre(Icon(fewer, 0), Icon(fewer, 1)));
    EXPECT_EQ(widget->look.background->color, Color::Hex(0xff00bd));

    sim::CardData none = Card("homer");
    none.CardEffects.clear();
    none.CardType = sim::ECardTypes::Defensive;
    widget->SetCard(none, {});
    EXPECT_THAT(Icons(), ElementsAre());
    EXPECT_EQ(widget->look.background->color, Color::Hex(0x0057ff));
    // Nor is a separator left between icons that are gone.
    for (const EffectImageWithSeparator& slot : widget->look.effects) {
        if (slot.separator) EXPECT_FALSE(slot.separator->GetObject().IsActiveSelf());
    }

    // A type that the table does not know is drawn on white.
    none.CardType = static_cast<sim::ECardTypes>(7);
    widget->SetCard(none, {});
    EXPECT_EQ(widget->look.background->color, WHITE);
}

}  // namespace
}  // namespace tandor::test
