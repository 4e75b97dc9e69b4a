/*
 * Plays through the deck screens of a signed-in client and compares what is on screen with what
 * DecksService and the sandbox backend hold. The fixture signs in, waits for the lobby, and offers
 * helpers that open the deck tiles, use a tile's actions and save ready-made decks. Some tests go
 * through the tiles like a player, while others open the builder directly with a deck in its
 * context. The sandbox counts requests and can make one fail, which lets the tests tell a refused,
 * a failed and a completed change apart. Because the interface works over several frames, steps
 * wait for a condition before they tap or check.
 */
#include <set>

#include "client/app/service_locator.h"
#include "client/competition/decks_service.h"
#include "client/competition_view/card_views/card_content_new.h"
#include "client/competition_view/deck_builder/card_pulses_item.h"
#include "client/competition_view/deck_builder/choose_deck_icon_screen.h"
#include "client/competition_view/deck_builder/deck_builder_card.h"
#include "client/competition_view/deck_builder/deck_builder_screen.h"
#include "client/content/balancing_manager.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/lobby/deck_selection/deck_view_button.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/running/sim_runner.h"
#include "client/screens/tandor_screen_manager.h"
#include "simulation/rules/cards/deck_rules.h"
#include "tests/support/journey.h"
#include "tests/support/rules_sections.h"

namespace tandor::test {
namespace {

class Decks : public Journey {
protected:
    // The lobby is taken as loading once the sandbox has seen a season request, so a test starts
    // its first tap after that point.
    void SetUp() override {
        player = SignIn();
        driver.WaitUntil([&] { return sandbox.CountRequests("/api/season/") > 0; }, "the lobby to load");
    }

    void OpenDecks() {
        driver.TapWhenReady("DECKS");
        WaitForTiles();
    }

    void WaitForTiles() {
        // Both halves are needed: the service must have the custom decks, and the screen must
        // accept taps again, for instance after a popup has closed.
        driver.WaitUntil([&] { return DecksService::CustomDecksLoaded() && driver.CanTap("SelectDeckScreen/Reload"); },
                         "the deck tiles");
        driver.Wait(0.5);
    }

    // The pointer goes to the reload button first, so that it leaves whatever tile it rested on
    // and enters the wanted one afresh. The actions of a tile appear on hover, which is why the
    // tap on the action can come only after the second hover.
    void Use(const std::string& deck, const std::string& action) {
        driver.Hover("SelectDeckScreen/Reload");
        driver.Hover("SelectDeckScreen/" + deck);
        driver.TapWhenReady(deck + "/" + action);
    }

    void Add(std::initializer_list<std::string> cardIds) {
        for (const std::string& id : cardIds) driver.TapWhenReady(id + "/Add");
    }

    // Takes its cards from the first local deck, which gives a full and legal list of ten. No Id
    // is set, so the copy counts as a deck that has yet to be saved.
    static SharedDeck CopyOfAlpha(const std::string& name) {
        const auto& cards = DecksService::LocalDBDecks().front()->CardIds;
        return DeckView{.IconId = "custom1", .DisplayName = name, .CardIds = cards}.Clone();
    }

    // Saving ends later than the call, and the Id is filled in on the same shared deck object.
    // Waiting for it makes several saves run one after the other and keeps their order fixed.
    void SaveCopyOfAlpha(const std::string& name) {
        const SharedDeck deck = CopyOfAlpha(name);
        DecksService::SaveDeck(deck, {});
        driver.WaitUntil([&] { return !deck->Id.empty(); }, "the saved deck");
    }

    // The widget must exist, since the result of the search is used without a check.
    template <class T>
    std::size_t CountShown(const std::string& widget) {
        return driver.Find(widget)->GetAllInChildren<T>().size();
    }

    SandboxPlayer player;
};

TEST_F(Decks, ThePlayerPreviewsAndPicksABuiltInDeck) {
    OpenDecks();
    EXPECT_TRUE(driver.Find("Alpha/SELECTED"));
    EXPECT_TRUE(driver.Shows("1 OF 1"));
    // The tile for a new deck is a DeckViewButton too, so it is one of the four.
    EXPECT_EQ(CountShown<DeckViewButton>("SelectDeckScreen"), 4u);
    // The search finds an element inside the tile, so the button is looked up among its parents.
    const auto tileOf = [&](const char* name) { return driver.Find(name)->GetInParents<DeckViewButton>(); };
    EXPECT_TRUE(tileOf("SelectDeckScreen/New deck")->IsAddState());
    EXPECT_EQ(tileOf("SelectDeckScreen/New deck")->DeckId(), std::nullopt);
    EXPECT_FALSE(tileOf("SelectDeckScreen/Tek")->IsAddState());
    EXPECT_EQ(tileOf("SelectDeckScreen/Tek")->DeckId(), "tek");

    Use("Tek", "SELECT");
    EXPECT_EQ(DecksService::SelectedDeck()->Id, "tek");
    EXPECT_TRUE(driver.Find("Tek/SELECTED"));
    EXPECT_FALSE(driver.Find("Alpha/SELECTED"));
    // A built-in deck can be selected and previewed, but offers neither of the actions that would
    // change it.
    EXPECT_FALSE(driver.Find("Tek/Edit") || driver.Find("Tek/Delete"));

    Use("Tek", "Preview");
    driver.WaitForText("Tek DECK");
    EXPECT_TRUE(driver.Shows("10 CARDS"));
    Shot("DeckContentsPopup");
    EXPECT_TRUE(driver.Shows("Forget fire and brimstone"));
    // The order of the filters matters: SPECIAL leaves no card, and ALL then brings back ten. That
    // shows each filter starts from the whole deck and does not narrow the result of the one
    // before.
    for (const auto& [filter, count] : {std::pair{"DEFENSIVE", 2u}, {"SPECIAL", 0u}, {"ALL", 10u}, {"REMIX", 3u}}) {
        driver.Tap(std::string("Filters/") + filter);
        EXPECT_EQ(CountShown<CardContent_New>("DeckContentsPopup"), count) << filter;
    }

    driver.Tap("DeckContentsPopup/Back");
    WaitForTiles();
    Use("Alpha", "Preview");
    driver.WaitForText("Alpha DECK");
    // The first preview was left on REMIX with three cards. Ten cards here show that a newly
    // opened preview begins without that filter.
    EXPECT_EQ(CountShown<CardContent_New>("DeckContentsPopup"), 10u);

    // The help tells of decks.
    driver.Tap("DeckContentsPopup/Back");
    WaitForTiles();
    driver.Tap("SelectDeckScreen/Help");
    driver.WaitUntil([&] { return driver.Find("HowToPlayScreen") != nullptr; }, "the rules");
    EXPECT_THAT(SectionsShown(driver), testing::ElementsAre(static_cast<int>(HowToPlaySection::Deck)));
}

// A finger has no hover, so its enter, click and exit arrive as one tap. The exit that belongs to
// the tap must not hide the actions that the tap has just brought up.
TEST_F(Decks, AFingersTapLeavesTheActionsOfATileInReach) {
    OpenDecks();
    const auto tile = driver.Find("SelectDeckScreen/Tek")->GetInParents<DeckViewButton>();
    const ui::PointerEvent finger{.id = 1};
    // The tap is still the button's click, which its sound and the analytics hear.
    int clicks = 0;
    tile->Clicked.Subscribe(*tile, [&clicks] { ++clicks; });
    tile->OnPointerEnter(finger);
    driver.Wait(0.1);
    tile->OnPointerClick(finger);
    // No frame passes between the click and this exit, which is what marks it as part of the same
    // tap.
    tile->OnPointerExit(finger);
    EXPECT_TRUE(driver.Find("Tek/SELECT"));
    EXPECT_EQ(clicks, 1);

    driver.Wait(0.05);
    // By now time has passed since the click, so the same event counts as a real exit and hides
    // the actions.
    tile->OnPointerExit(finger);
    EXPECT_FALSE(driver.Find("Tek/SELECT"));
}

TEST_F(Decks, DeletingAsksFirstAndAFailureKeepsTheDeck) {
    // The name with a tag in it proves that names are shown letter for letter and not read as
    // markup, both on the tile and in the question below.
    for (const char* name : {"Night Shift", "<b>Bold", "Spare"}) SaveCopyOfAlpha(name);
    OpenDecks();
    driver.Hover("Spare");
    Shot("SelectDeckScreen");
    EXPECT_TRUE(driver.Shows("<b>Bold"));

    Use("<b>Bold", "Delete");
    driver.WaitForText("Are you sure?");
    EXPECT_THAT(driver.TextOf("ErrorPopup"), testing::HasSubstr("<b>Bold"));
    driver.TapWhenReady("ErrorPopup/No");
    WaitForTiles();
    // Answering No must stop before the backend is asked, so the count of requests is checked and
    // not only the tile.
    EXPECT_EQ(sandbox.CountRequests("deleteDeck"), 0);

    // The fault is used up by one request: the second attempt below succeeds without anything
    // lifting it.
    sandbox.Fail("deleteDeck", Fault::Status(500));
    Use("Spare", "Delete");
    driver.TapWhenReady("ErrorPopup/Delete");
    driver.WaitForText("Failed to delete deck");
    driver.TapWhenReady("ErrorPopup/Ok");
    WaitForTiles();

    Use("Spare", "Delete");
    driver.TapWhenReady("ErrorPopup/Delete");
    driver.WaitUntilGone("SelectDeckScreen/Spare");
    // Of three saved decks one is gone. The refusal and the failed attempt removed nothing, so 3 -
    // 1 = 2 remain.
    EXPECT_EQ(sandbox.Decks(player.id).size(), 2u);
}

TEST_F(Decks, APartlyFilledLastPageIsPaddedWithPlaceholders) {
    // These go straight through DecksService, because the screen stops offering a new deck once
    // the limit is reached.
    for (const char* name : {"One", "Two", "Three", "Four"}) SaveCopyOfAlpha(name);
    OpenDecks();
    // One deck beyond the limit: the count of slots left goes below zero, and no tile offers a new deck.
    EXPECT_EQ(DecksService::CustomDecksLeft(), DecksService::MaxCustomDecks() - 4);
    EXPECT_LT(DecksService::CustomDecksLeft(), 0);
    EXPECT_FALSE(driver.Find("SelectDeckScreen/New deck"));
    // Custom decks come before the built-in ones, so the first saved deck is also the first in the
    // loaded list.
    EXPECT_EQ(driver.Find("SelectDeckScreen/One")->GetInParents<DeckViewButton>()->DeckId(),
              DecksService::LoadDecks(false).front()->Id);
    EXPECT_FALSE(driver.Find("SelectDeckScreen/One")->GetInParents<DeckViewButton>()->IsAddState());
    // With no custom decks all tiles fit on one page. The four saved ones push this built-in deck
    // onto the second.
    EXPECT_FALSE(driver.Find("SelectDeckScreen/Styler"));
    driver.Tap("SelectDeckScreen/Next");
    EXPECT_TRUE(driver.Shows("2 OF 2"));
    EXPECT_TRUE(driver.Find("SelectDeckScreen/Styler"));
    // Placeholders are DeckViewButtons as well, so the last page still counts six tiles however
    // few decks are left for it.
    EXPECT_EQ(CountShown<DeckViewButton>("SelectDeckScreen"), 6u);
    EXPECT_FALSE(driver.CanTap("SelectDeckScreen/Next"));
}

// The steps build on each other: six cards to meet the limits by type, four more to meet the limit
// of ten, a failed save, a restart, a discarded edit, a saved edit and finally a race with the
// result. Moving a step changes the card counts that the later ones rely on.
TEST_F(Decks, ADeckIsBuiltWithinTheRulesAndSurvivesAFailedSaveAndARestart) {
    OpenDecks();
    driver.Tap("New deck");
    // The button can be pressed even with an empty deck. The refusal comes as a message, not as a
    // disabled button.
    driver.TapWhenReady("SAVE");
    driver.WaitForText("Complete your card selection before saving");
    EXPECT_EQ(driver.TextOf("Cards left"), "10/10");
    const Ref<DeckBuilderScreen> builder = driver.Find("DeckBuilderScreen")->Get<DeckBuilderScreen>();
    // Reads the bars anew on each call, so the same helper serves before and after cards are
    // added.
    const auto costBars = [&] {
        std::vector<float> fills;
        for (const auto& bar : builder->pulses) fills.push_back(bar->slider->fillAmount);
        return fills;
    };
    // A copy, because the values in the widget change as cards are added and are compared with
    // this state later.
    const std::vector<float> emptyRadar = builder->statistics->values;
    EXPECT_THAT(costBars(), testing::Each(0.f));
    // The collection holds the cards that a deck may take, and none that only powers and rules deal.
    EXPECT_TRUE(driver.Find("homer"));
    EXPECT_FALSE(driver.Find("tek-power") || driver.Find("stun-basic"));

    Add({"homer", "digidrake", "lane-wipe"});
    EXPECT_EQ(driver.TextOf("Average"), "3");
    // Each of the three cards falls on a bar of its own and lifts it by 0.1. The other three bars
    // stay at zero.
    EXPECT_THAT(costBars(), testing::ElementsAre(0.f, 0.1f, 0.1f, 0.1f, 0.f, 0.f));
    EXPECT_NE(builder->statistics->values, emptyRadar);
    const std::vector<float> radarOfThree = builder->statistics->values;

    // A card of the deck offers to take it out, one of the collection to add it; only the card under the pointer
    // glows.
    const DeckBuilderCard& firstSlot = *builder->cardsInDeck.at(0);
    EXPECT_TRUE(firstSlot.removeButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(firstSlot.addButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(driver.Find("shield/Remove"));
    // A frame without glow has a width of zero, so any positive width means that the card is lit.
    const auto glows = [](const DeckBuilderCard& card) { return card.frame->glow.width > 0; };
    // The pointer is on the button inside the card, and the card around it must glow all the same.
    driver.Hover("shield/Add");
    EXPECT_TRUE(glows(*driver.Find("shield")->Get<DeckBuilderCard>()));
    EXPECT_FALSE(glows(*driver.Find("digidrake")->Get<DeckBuilderCard>()));

    // Each kind of rule, in the words it refuses with; a refused card offers no way to add it.
    Add({"slo-mo", "chrono-blast", "mega-bug"});
    // The deck holds six cards here, so four places are free. The refusals therefore come from the
    // duplicate and from the limits by type, and not from the size of the deck.
    for (const auto& [card, reason] : {std::pair{"homer", "Selected"},
                                       {"shock-rocket", "Max 2 Homing reached"},
                                       {"bass-bomb", "Max 2 Bombardment reached"},
                                       {"wormhole", "Max 3 Boff reached"}}) {
        EXPECT_THAT(driver.TextOf(card), testing::HasSubstr(reason)) << card;
        EXPECT_FALSE(driver.CanTap(std::string(card) + "/Add")) << card;
    }
    // A card that breaks no rule must stay open, or the checks above would also pass on a builder
    // that refuses everything.
    EXPECT_TRUE(driver.CanTap("shield/Add"));
    driver.WaitUntil([&] { return Contains(driver.TextOf("Messages"), "Max 3 Boff reached"); }, "the Boff limit");
    EXPECT_NE(builder->statistics->values, radarOfThree);

    driver.Fill("Deck name", "Night Shift");
    driver.Tap("Deck icon");
    Shot("ChooseDeckIconScreen");
    driver.WaitUntil([&] { return driver.CanTap("custom3"); }, "the third deck");
    const auto icons = driver.Find("ChooseDeckIconScreen")->GetAllInChildren<BasicDeckIconButton>();
    // One icon is already marked before the player has chosen any, and never more than one at a
    // time.
    EXPECT_EQ(std::ranges::count_if(icons, [](const auto& icon) { return icon->face->selected; }), 1);
    driver.TapWhenReady("custom3");
    driver.TapWhenReady("antivirus/Info");
    driver.Tap("CardInfo/Close");
    Shot("DeckBuilderScreen");
    driver.Tap("RULES");
    Shot("DeckRules");
    driver.Tap("Rules/Close");

    driver.Tap("DeckBuilderScreen/Back");
    // An incomplete deck brings up a choice on leaving. This answer returns to the builder with
    // the six cards still in place.
    driver.TapWhenReady("Finish my deck");
    driver.TapWhenReady("shield/Info");
    Shot("DeckCardInfoPopup");
    // Adds through the card's popup instead of its button. With shield as the seventh card, the
    // three below make ten.
    driver.Tap("ADD TO DECK");
    Add({"nitro", "repair-kit", "speed-2"});
    driver.WaitUntil([&] { return Contains(driver.TextOf("Messages"), "Max limit reached"); }, "the card limit");
    // Once the deck is full, its size is the reason shown on a card that was free to add before.
    EXPECT_THAT(driver.TextOf("antivirus"), testing::HasSubstr("Max limit reached"));
    EXPECT_FALSE(driver.CanTap("antivirus/Add"));

    sandbox.Fail("submitDeck", Fault::Status(500));
    driver.Tap("SAVE");
    driver.WaitForText("Failed to save deck");
    driver.TapWhenReady("ErrorPopup/Ok");
    // A failed save must cost the player nothing: the ten cards and the name are still in the
    // builder, ready for another attempt.
    EXPECT_EQ(driver.TextOf("Cards left"), "0/10");
    EXPECT_EQ(driver.Find("Deck name")->Get<ui::TextInput>()->Text(), "Night Shift");
    driver.TapWhenReady("DeckBuilderScreen/Back");
    // For a complete deck the question on leaving offers to keep it. Yes saves it this time, since
    // the fault is spent, and the deck is then found among the tiles.
    driver.TapWhenReady("ErrorPopup/Yes");
    driver.WaitUntilGone("DeckBuilderScreen");
    WaitForTiles();
    // Choosing another deck first makes the next selection a real change, so the check after the
    // restart cannot pass on a selection left from earlier.
    Use("Tek", "SELECT");
    Use("Night Shift", "SELECT");

    // The sandbox lives on while the client is stopped and started. No new sign-in is made, so the
    // session has to survive too.
    Quit();
    Start();
    WaitForLobby();
    // The selected deck is a custom one, so it can be checked only after the custom decks have
    // arrived.
    driver.WaitUntil(DecksService::CustomDecksLoaded, "the decks");
    EXPECT_EQ(DecksService::SelectedDeck()->DisplayName, "Night Shift");
    EXPECT_EQ(DecksService::SelectedDeck()->IconId, "custom3");

    OpenDecks();
    Use("Night Shift", "Edit");
    driver.TapWhenReady("CLEAR");
    driver.Tap("DeckBuilderScreen/Back");
    driver.TapWhenReady("Quit anyway");
    // Clearing touched only the builder's own working state. Leaving without saving keeps all ten
    // cards in the service's deck.
    EXPECT_EQ(DecksService::SelectedDeck()->CardIds.size(), 10u);

    // An edit that is saved goes to the backend and into the next race.
    WaitForTiles();
    Use("Night Shift", "Edit");
    driver.WaitUntil([&] { return driver.CanTap("CLEAR"); }, "CLEAR");
    // The builder found at the start belongs to the client before the restart, so the screen is
    // looked up again. Slots follow the order of adding, which puts the tenth card at index 9.
    const Ref<DeckBuilderCard> lastSlot = driver.Find("DeckBuilderScreen")->Get<DeckBuilderScreen>()->cardsInDeck.at(9);
    EXPECT_EQ(lastSlot->CardData.Id, "speed-2");
    // A place must be freed first, because a deck of ten refuses any further card.
    driver.Tap(*lastSlot->removeButton);
    Add({"warp-speed"});
    driver.Tap("SAVE");
    driver.WaitUntilGone("DeckBuilderScreen");
    EXPECT_THAT(sandbox.Decks(player.id), testing::Contains(testing::HasSubstr("warp-speed")));
    WaitForTiles();
    EXPECT_THAT(DecksService::SelectedDeck()->CardIds, testing::Contains("warp-speed"));
    // Taken before the race starts. The simulation names cards by number, so these and not the
    // text ids are compared with the dealt piles.
    const std::vector<int> dealt = DecksService::SelectedDeck()->CardIntIds;
    driver.Tap("SelectDeckScreen/Home");
    for (const char* step : {"PLAY NOW", "SINGLE PLAYER", "ArenaLobbyScreen/Play"}) driver.TapWhenReady(step);
    // Returns an empty list until the game, the local player and the deck all exist, which lets
    // the wait below poll it from the moment the race is requested. Afterwards it gathers the
    // cards of all three piles, so the result does not depend on which have been drawn or played.
    const auto cardsOfThePlayer = [] {
        std::vector<int> ids;
        const auto game = SimRunner::DefaultGame();
        if (!game || !PlayersRefContainer::MainPlayerRef().IsValid()) return ids;
        const sim::SimFrame& frame = game->Verified();
        const sim::Deck* deck = sim::FindDeck(frame, PlayersRefContainer::MainPlayerRef());
        if (!deck) return ids;
        for (const auto& pile : {deck->cardsInHand, deck->cardsInDeck, deck->cardsInGraveyard}) {
            for (const sim::CardInfo& card : frame.Resolve(pile))
                if (card.UniqueId > 0) ids.push_back(card.CardId);
        }
        // The piles do not keep the order in which the deck was built, so both sides are sorted
        // before they are compared. Duplicates would still show up as a difference.
        std::ranges::sort(ids);
        return ids;
    };
    std::vector<int> expected = dealt;
    std::ranges::sort(expected);
    driver.WaitUntil([&] { return !cardsOfThePlayer().empty(); }, "the deck in the race", 60);
    // The wait above ends at the first card seen. The extra second lets the piles settle before
    // the exact comparison.
    driver.Wait(1);
    EXPECT_EQ(cardsOfThePlayer(), expected);
}

// Each filter shows the cards of its type alone, and every filter but the one in force can be pressed.
TEST_F(Decks, AFilterShowsOnlyTheCardsOfItsType) {
    // Opens the builder on a deck that was never saved, so neither the tiles nor the backend take
    // part.
    TandorScreenManager::Open<DeckBuilderScreen>(DeckBuilderScreenContext{CopyOfAlpha("Filtered")});
    driver.WaitUntil([&] { return driver.CanTap("CLEAR"); }, "CLEAR");
    const Ref<DeckBuilderScreen> builder = driver.Find("DeckBuilderScreen")->Get<DeckBuilderScreen>();
    // A filtered card stays in the collection and is only made inactive. Inactive cards are
    // therefore skipped here, while the size of the collection stays the full count to compare
    // with.
    const auto shownTypes = [&] {
        std::set<sim::ECardTypes> types;
        std::size_t shown = 0;
        for (const auto& card : builder->cardsInCollection) {
            if (!card->GetObject().IsActiveSelf()) continue;
            types.insert(card->CardData.CardType);
            ++shown;
        }
        return std::pair{types, shown};
    };
    const auto all = builder->cardsInCollection.size();
    EXPECT_EQ(shownTypes().second, all);
    EXPECT_FALSE(driver.CanTap("Filters/ALL"));

    using enum sim::ECardTypes;
    for (const auto& [filter, type] :
         {std::pair{"Filters/OFFENSIVE", Offensive}, {"Filters/DEFENSIVE", Defensive}, {"Filters/REMIX", Remix}}) {
        SCOPED_TRACE(filter);
        driver.Tap(filter);
        const auto [types, shown] = shownTypes();
        // The set folds cards of one type into one entry, so this demands at least one card shown
        // and none of another type.
        EXPECT_THAT(types, testing::ElementsAre(type));
        // Guards against a filter that hides nothing, which the check on types alone could miss if
        // all cards were alike.
        EXPECT_LT(shown, all);
        for (const char* other : {"Filters/ALL", "Filters/OFFENSIVE", "Filters/DEFENSIVE", "Filters/REMIX"})
            EXPECT_EQ(driver.CanTap(other), std::string_view(other) != filter) << other;
    }
    driver.Tap("Filters/ALL");
    EXPECT_EQ(shownTypes().second, all);
    EXPECT_FALSE(driver.CanTap("Filters/ALL"));
}

// Leaving asks only after a change: a deck that is as it came closes at once, and one put back as it was too.
TEST_F(Decks, LeavingADeckAsItCameAsksNothing) {
    const auto open = [&] {
        TandorScreenManager::Open<DeckBuilderScreen>(DeckBuilderScreenContext{CopyOfAlpha("Kept")});
        driver.WaitUntil([&] { return driver.CanTap("CLEAR"); }, "CLEAR");
    };
    open();
    driver.Tap("DeckBuilderScreen/Back");
    driver.WaitUntilGone("DeckBuilderScreen");
    EXPECT_FALSE(driver.Find("ErrorPopup"));

    open();
    const Ref<DeckBuilderScreen> builder = driver.Find("DeckBuilderScreen")->Get<DeckBuilderScreen>();
    // Copied before the removal, since the slot it is read from goes away or changes with the next
    // tap.
    const std::string last = builder->cardsInDeck.back()->CardData.Id;
    // Added cards go to the end, so taking out the last one and adding it again restores the same
    // order as well as the same cards.
    driver.Tap(*builder->cardsInDeck.back()->removeButton);
    driver.TapWhenReady(last + "/Add");
    driver.Tap("DeckBuilderScreen/Back");
    driver.WaitUntilGone("DeckBuilderScreen");
    EXPECT_FALSE(driver.Find("ErrorPopup"));
}

TEST_F(Decks, RemovingFromAnOverFullDeckLeavesNoStaleCard) {
    const SharedDeck deck = CopyOfAlpha("Too many");
    // Adding to the deck object directly goes around the limits of the builder and gives 10 + 1 =
    // 11 cards.
    deck->AddCard(*ServiceLocator::Get<BalancingManager>()->GetCardDatabase()->GetCardData("wormhole"));
    TandorScreenManager::Open<DeckBuilderScreen>(DeckBuilderScreenContext{deck});
    driver.WaitUntil([&] { return driver.CanTap("CLEAR"); }, "CLEAR");
    EXPECT_EQ(CountShown<DeckBuilderCard>("Slots"), 11u);
    // The count of cards left stops at zero and does not go to minus one.
    EXPECT_EQ(driver.TextOf("Cards left"), "0/10");

    // Removes from the front, so the ten cards behind it have to move up and one slot has to go.
    driver.Tap(*driver.Find("Slots")->GetInChildren<DeckBuilderCard>()->removeButton);
    EXPECT_EQ(CountShown<DeckBuilderCard>("Slots"), 10u);
    // The builder edits a copy: the deck handed to it keeps its eleven cards.
    EXPECT_EQ(deck->CardIds.size(), 11u);
}

TEST_F(Decks, EveryCardHasAFaceOfItsOwn) {
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    // The expected name is built from the id, so homer must give art/sprites/Cards/homer.svg. A
    // shared or fallback picture would carry another name and fail.
    for (const sim::CardData& card : ServiceLocator::Get<BalancingManager>()->GetCardDatabase()->CardDatas)
        EXPECT_EQ(sprites->GetSpriteById(card.Id).Name(), "art/sprites/Cards/" + card.Id + ".svg");
}

}  // namespace
}  // namespace tandor::test
