/*
 * Drives a deck carousel, a checkmark and a stat bar on their own, with no lobby around them. The
 * fixture wires by hand the pictures and the button that the centre item reaches through its
 * fields, so a test acts through the component's calls and reads the outcome from those same
 * shapes. The first test walks one centre item through filling, selection, a second selection and
 * deselection, and the order matters because the picture's scale builds up from step to step.
 */
#include "client/lobby/deck_selection/deck_carousel.h"

#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

class DeckCarousel : public UiTest {
protected:
    DeckCarousel() {
        centre->borderImg = ui::Add<ui::Shape>(*canvas, "Border");
        centre->deckImg = ui::Add<ui::Shape>(*canvas, "Deck");
        centre->showDeckContentsButton = ui::Add<ui::Button>(*canvas, "Show").Size(100);
        carousel->centerDeckItemUI = centre;
    }

    bool ShowsContentsButton() const { return centre->showDeckContentsButton->GetObject().IsActiveSelf(); }

    Ref<DeckItemUI> centre = Object::Create("Centre")->Add<DeckItemUI>();
    Ref<DecksContainer> carousel = Object::Create("Carousel")->Add<DecksContainer>();
    const Tracked listener;
};

TEST_F(DeckCarousel, TheCentreDeckOffersItsCardsOnlyWhileSelectedAndGrowsOnceForEachSelection) {
    int shown = 0;
    carousel->PopulateDecks({.Id = "tek", .DisplayName = "Tek", .CardIds = {"nitro"}},
                            {listener, [&shown] { ++shown; }});
    EXPECT_EQ(centre->DeckId(), "tek");
    // With a single deck given, the centre item is the whole list, and it is the object wired
    // above, not a new one.
    EXPECT_EQ(carousel->deckItems, std::vector{centre});
    EXPECT_FALSE(ShowsContentsButton());
    // Choosing the deck in the centre changes nothing more.
    centre->OnDeckItemSelected.Raise("tek");

    // Selecting shows the border and the button together, and the tap below reaches the callback
    // that was handed to PopulateDecks.
    centre->SetCardSelected(true);
    EXPECT_TRUE(ShowsContentsButton());
    EXPECT_TRUE(centre->borderImg->IsEnabled());
    EXPECT_FLOAT_EQ(centre->deckImg->GetTransform().localScale.x, 1.1f);
    driver.Tap(*centre->showDeckContentsButton);
    EXPECT_EQ(shown, 1);

    // Growth multiplies the current scale: 1 becomes 1.1, and selecting again without deselecting
    // gives 1.1 x 1.1 = 1.21. Deselecting sets the scale to 1 outright, however often it grew.
    centre->SetCardSelected(true);
    EXPECT_FLOAT_EQ(centre->deckImg->GetTransform().localScale.y, 1.21f);
    centre->SetCardSelected(false);
    EXPECT_EQ(centre->deckImg->GetTransform().localScale, Vec3{1});
    EXPECT_FALSE(centre->borderImg->IsEnabled());
    EXPECT_FALSE(ShowsContentsButton());
}

TEST_F(DeckCarousel, ACheckmarkShowsOneOfItsPicturesAndAStatFillsItsBarByPercent) {
    const auto mark = Object::Create("Mark")->Add<DeckSelectionCheckmarkUI>();
    mark->selectedImg = ui::Add<ui::Shape>(*canvas, "Selected");
    mark->unselectedImg = ui::Add<ui::Shape>(*canvas, "Unselected");
    mark->SetSelection(true);
    // Init comes after a selection on purpose: it must put the mark back to unselected as well as
    // take the faction.
    mark->Init(sim::EFactionTypes::Styler);
    EXPECT_EQ(mark->Faction, sim::EFactionTypes::Styler);
    EXPECT_FALSE(mark->selectedImg->IsEnabled());
    EXPECT_TRUE(mark->unselectedImg->IsEnabled());
    mark->SetSelection(true);
    EXPECT_TRUE(mark->selectedImg->IsEnabled());
    EXPECT_FALSE(mark->unselectedImg->IsEnabled());

    const auto stat = Object::Create("Stat")->Add<DeckStatItemUI>();
    stat->bar = ui::Add<ui::Shape>(*canvas, "Bar");
    stat->statName = ui::Add<ui::Label>(*canvas, "Name");
    // The stat is a percentage and the fill a fraction, so 40 becomes 0.4.
    stat->SetStats("Speed", 40);
    EXPECT_EQ(stat->statName->Text(), "Speed");
    EXPECT_FLOAT_EQ(stat->bar->fillAmount, 0.4f);
}

}  // namespace
}  // namespace tandor::test
