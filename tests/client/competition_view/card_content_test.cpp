/*
 * Fills the two views of card contents with shipped cards and compares their texts, pictures and
 * visibility. The popup's list is built from a template and keeps its views between showings,
 * switching off those it does not need. The compact view is wired field by field and then given
 * one card after another, so each call must overwrite what the last one left.
 */
#include "client/competition_view/card_views/card_content_popup.h"
#include "client/competition_view/card_views/card_content_ui.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "tests/support/balancing_test.h"
#include "tests/support/content.h"

namespace tandor::test {
namespace {

class CardContents : public BalancingTest {
protected:
    CardContents() {
        // The content is mounted before the two managers are added, which then serve the lookups
        // of sprites and materials.
        MountAllContent();
        Object::Create("Sprites")->Add<SpriteDatabaseManager>();
        Object::Create("Materials")->Add<UIMaterialDatabaseManager>();
    }
};

TEST_F(CardContents, TheListShowsAViewForEachCardGivenAndKeepsTheViewsThatItMade) {
    const Ref<Object> root = Object::Create("Popup", [](Object& popup) {
        const auto list = popup.Add<CardContentPopup>();
        list->cardContentUITemplate = [](Object& view) { BuildLayout(*view.Add<CardContent_New>()); };
        list->scrollContent = popup.AddChild("Content");
        // One view stands in the content from the start, made by the same template; the popup has
        // to adopt it, as the size of 1 below shows.
        list->scrollContent->AddChild("Present", list->cardContentUITemplate);
        list->subtitleText = ui::Add<ui::Label>(popup, "Subtitle");
    });
    const Ref<CardContentPopup> popup = root->Get<CardContentPopup>();
    ASSERT_EQ(popup->cardContentsUIList.size(), 1u);
    popup->HidePopup();
    EXPECT_FALSE(root->IsActiveSelf());

    // Views stay in the list while switched off, so the names are taken from the active ones.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<CardContent_New>& view : popup->cardContentsUIList) {
            if (view->GetObject().IsActiveSelf()) names.push_back(view->cardName->Text());
        }
        return names;
    };
    // Three cards with one view at hand: two more have to be made.
    popup->ShowPopup(sim::EFactionTypes::Tek, {Card("nitro"), Card("homer"), Card("shield")});
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_EQ(popup->subtitleText->Text(), "3 cards");
    EXPECT_THAT(shown(),
                testing::ElementsAre(Card("nitro").DisplayName, Card("homer").DisplayName, Card("shield").DisplayName));
    // A copy, so that the later comparison is not one of the list with itself.
    const auto views = popup->cardContentsUIList;

    popup->ShowPopup(sim::EFactionTypes::Boff, {Card("wormhole")});
    // One card needs one view, yet all three are still there and the same; the other two are just
    // switched off.
    EXPECT_EQ(popup->cardContentsUIList, views);
    EXPECT_THAT(shown(), testing::ElementsAre(Card("wormhole").DisplayName));
    EXPECT_EQ(popup->subtitleText->Text(), "1 cards");
    EXPECT_EQ(popup->factionType, sim::EFactionTypes::Boff);
}

TEST_F(CardContents, TheCompactViewNamesTheTypeWithItsPictureAmongTheLetters) {
    const auto view = Object::Create("View")->Add<CardContentUI>();
    // The loop goes over the addresses of the fields, so each label made is stored in the view
    // itself.
    for (Ref<ui::Label>* label : {&view->cardNameSubtitle, &view->pulsePipText, &view->topPulsePipText,
                                  &view->descriptionText, &view->cardTypeText})
        *label = ui::Add<ui::Label>(view->GetObject(), "Label");
    view->cardImage = ui::Add<ui::Image>(view->GetObject(), "Art");
    view->cardTypeIconInsideImage = ui::Add<ui::Image>(view->GetObject(), "Type");

    const std::pair<const char*, const char*> cards[] = {
        {"homer", R"(<sprite="UI_TEX_TypeAttack" index=0> Offensive CARD)"},
        {"shield", R"(<sprite="UI_TEX_TypeDef" index=0> Defensive CARD)"},
        {"slo-mo", R"(<sprite="UI_TEX_TypeRemix" index=0> Remix CARD)"},
    };
    for (const auto& [id, type] : cards) {
        SCOPED_TRACE(id);
        const sim::CardData& card = Card(id);
        // The same view is used for each card, so a text left from the card before would show up
        // here.
        view->SetCardContent(card);
        EXPECT_EQ(view->cardTypeText->Text(), type);
        EXPECT_EQ(view->cardNameSubtitle->Text(), card.DisplayName);
        EXPECT_EQ(view->descriptionText->Text(), card.Description());
        EXPECT_EQ(view->pulsePipText->Text(), std::to_string(card.PulseCost));
        EXPECT_EQ(view->topPulsePipText->Text(), std::to_string(card.PulseCost));
        EXPECT_EQ(view->cardImage->sprite, SpriteDatabaseManager::FindSprite(id));
        // Two sprites that were not found would be equal too, so the one shown must also exist.
        EXPECT_TRUE(view->cardImage->sprite);
        // The picture stands among the letters, not its tag.
        EXPECT_THAT(view->cardTypeText->ShownText(), testing::Not(testing::HasSubstr("sprite")));
    }

    // A copy with another type and nothing else changed, so the new line of text can come from the
    // type alone.
    sim::CardData special = Card("homer");
    special.CardType = sim::ECardTypes::Special;
    view->SetCardContent(special);
    EXPECT_EQ(view->cardTypeText->Text(), R"(<sprite="UI_TEX_Effect_Special" index=0> Special CARD)");
}

}  // namespace
}  // namespace tandor::test
