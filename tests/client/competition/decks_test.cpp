/*
 * Checks decks and the rules for filling them against the shipped cards: how the two lists of
 * cards, ids and numbers, follow each other, how decks are compared, sorted and summed up, and
 * when a rule turns a card away. Most decks come from DeckOf, which picks cards in the shipped
 * order, so a test can foresee which cards a smaller deck lacks. Rules are made by
 * DeckRulesFactory and reached by their position in the set, which makes that position part of
 * what is tested. The balancing data has to be loaded before rules that depend on the deck size
 * are made.
 */
#include <set>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/competition/deck_rules.h"
#include "client/competition/decks_service.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class Decks : public BalancingTest {
protected:
    /// A deck of the first shipped cards that match.
    template <class Predicate>
    DeckView DeckOf(std::size_t count, Predicate matches) const {
        DeckView deck;
        // The walk starts at the first id each time, so with the same predicate a smaller deck is
        // the beginning of a larger one, and the last card of DeckOf(3) is missing from DeckOf(2).
        for (const std::string_view id : DecksService::CardIdToIntId) {
            if (deck.CardIds.size() < count && matches(Card(id))) deck.AddCard(Card(id));
        }
        // Too few matching cards fail the test here, but the short deck is still returned.
        EXPECT_EQ(deck.CardIds.size(), count);
        return deck;
    }
};

TEST_F(Decks, TheNumbersOfTheCardsAreThoseOfTheShippedSet) {
    // The position in the table is the card's number, counted from 0, so inserting or moving an id
    // shifts the numbers behind it.
    for (int number = 0; const std::string_view id : DecksService::CardIdToIntId)
        EXPECT_EQ(Card(id).IntId, number++) << id;
}

TEST_F(Decks, EitherListOfCardsIsRebuiltFromTheOther) {
    const SharedDeck builtIn =
        DeckView::Parse(sim::DeckDatabase::DeckData{"tek", "Tek", {"nitro", "no-such-card", "shield-2"}, {7}});
    // An unknown id keeps its place as number 0, so both lists stay equally long, while Cards()
    // below leaves it out.
    EXPECT_THAT(builtIn->CardIntIds, ElementsAre(16, 0, 26));
    EXPECT_EQ(builtIn->Cards().size(), 2u);
    EXPECT_EQ(builtIn->Statistics()[2], static_cast<float>(Card("nitro").speed + Card("shield-2").speed) / 60);
    EXPECT_EQ(builtIn->BGColor(), DeckView{.IconId = "custom2"}.BGColor());
    EXPECT_FALSE(builtIn->Mutable());

    // Number 39 names a card; 40 and -1 name none and become empty ids. The extra parentheses keep
    // the macro from splitting its argument at the commas inside the braces.
    EXPECT_THAT((DeckView{.CardIntIds = {39, 40, -1}}.ProcessDeck().CardIds), ElementsAre("wormhole", "", ""));
    EXPECT_EQ(log.Count("!!! Card data is not valid"), 0);
    // Neither id is known, so both numbers come out as 0, and a deck of nothing but zeros is what
    // the warning is about. The built-in deck above had one 0 among three numbers and stayed
    // quiet.
    DeckView::Parse(DeckDataObject{.cards = {{"a"}, {"b"}}});
    EXPECT_EQ(log.Count("!!! Card data is not valid [0,0] [a,b]"), 1);

    // A backend deck without cards has no numbers to be wrong; a record given none, or a copy, counts as all zero.
    const SharedDeck none = DeckView::Parse(DeckDataObject{.id = "bare"});
    // Without an icon of its own the deck takes its id as the icon.
    EXPECT_EQ(none->IconId, "bare");
    EXPECT_EQ(log.Count("!!! Card data is not valid [] []"), 0);
    DeckView::Parse(sim::DeckDatabase::DeckData{"void", "Void", {}, {}});
    EXPECT_EQ(log.Count("!!! Card data is not valid [] []"), 1);
    // Called for its line in the log, hence the dropped result; the count goes from 1 to 2.
    none->Clone();
    EXPECT_EQ(log.Count("!!! Card data is not valid [] []"), 2);
}

TEST_F(Decks, SortingPutsTheCustomDecksFirst) {
    DeckList decks;
    // The first pair names the type, and the others in the list take theirs from it.
    for (const auto& [id, builtIn] : {std::pair{"alpha", true}, {"mine", false}, {"tek", true}, {"ours", false}})
        decks.push_back(std::make_shared<DeckView>(DeckView{.Id = id, .NoneMutable = builtIn}));
    DecksService::SortCachedDecks(decks);
    std::vector<bool> builtIn;
    for (const SharedDeck& deck : decks) builtIn.push_back(deck->NoneMutable);
    // Just the flags are compared, so the order within each of the two groups is left open.
    EXPECT_THAT(builtIn, ElementsAre(false, false, true, true));
}

TEST_F(Decks, ACloneIsEditedApartFromItsOriginal) {
    const SharedDeck original =
        DeckView::Parse(sim::DeckDatabase::DeckData{"alpha", "Alpha", {"nitro", "homer", "nitro"}});
    const SharedDeck clone = original->Clone();
    EXPECT_TRUE(clone->Mutable());
    // The original cannot be edited and the clone can, yet they are equal: that difference does
    // not count.
    EXPECT_EQ(*clone, *original);
    EXPECT_EQ(clone->GetHashCode(), original->GetHashCode());

    // Removes one copy, the first: 16, 9, 16 becomes 9, 16, and adding the card again gives 9, 16,
    // 16. Taking the last copy instead would bring back the original order, and the comparison
    // below would fail.
    clone->RemoveCard(Card("nitro"));
    clone->AddCard(Card("nitro"));
    EXPECT_THAT(clone->CardIntIds, ElementsAre(9, 16, 16));
    EXPECT_NE(*clone, *original);
    EXPECT_NE(clone->GetHashCode(), original->GetHashCode()) << "the order of the cards counts";

    // Both lists must be emptied together, or ids and numbers would no longer match after the next
    // card.
    clone->RemoveAllCards();
    clone->AddCard(Card("homer"));
    EXPECT_THAT(clone->CardIntIds, ElementsAre(Card("homer").IntId));
    EXPECT_THAT(clone->CardIds, ElementsAre("homer"));
}

TEST_F(Decks, EachLimitRefusesAtItsLimitAndReportsADeckBeyondIt) {
    using sim::CardData;
    // The returned predicate copies the type, because the parameter is gone once this outer lambda
    // has returned.
    const auto aimed = [](sim::ETargetingType type) {
        return [=](const CardData& card) { return card.TargetingType == type; };
    };
    const auto of = [](sim::EFactionTypes faction) {
        return [=](const CardData& card) { return card.FactionType == faction; };
    };
    // The order matters: the loop below walks this table and the rules side by side.
    const std::tuple<const char*, std::size_t, std::function<bool(const CardData&)>> limits[] = {
        {"Max 2 Bombardment reached", 2, aimed(sim::ETargetingType::Bombardment)},
        {"Max 2 Homing reached", 2, aimed(sim::ETargetingType::Homing)},
        {"Max 3 Boff reached", 3, of(sim::EFactionTypes::Boff)},
        {"Max 3 Styler reached", 3, of(sim::EFactionTypes::Styler)},
        {"Max 3 Tek reached", 3, of(sim::EFactionTypes::Tek)},
    };

    // The arena's choice asks the limits alone; the deck builder asks them after no card twice and the deck's size.
    const DeckRules arenaSelect = DeckRulesFactory::GetArenaSelectRules(), basic = DeckRulesFactory::GetBasicRules();
    // Both sizes are asserted first, since the iterator below would otherwise run past the end of
    // a shorter set.
    ASSERT_EQ(arenaSelect.size(), std::size(limits));
    ASSERT_EQ(basic.size(), std::size(limits) + 2);
    // The number is where the limits begin: at once in the arena's set, behind two other rules in
    // the basic one.
    for (const auto& [set, first] : {std::pair{&arenaSelect, 0}, {&basic, 2}}) {
        for (auto rule = set->begin() + first; const auto& [title, limit, matches] : limits) {
            SCOPED_TRACE(title);
            // For a limit of 2 these hold one, two and three matching cards.
            const DeckView under = DeckOf(limit - 1, matches), full = DeckOf(limit, matches),
                           over = DeckOf(limit + 1, matches);
            // The third card is thus in neither smaller deck, and the other card is one that the
            // limit does not concern.
            const CardData card = over.Cards().back(), other = DeckOf(1, std::not_fn(matches)).Cards().front();

            EXPECT_EQ((*rule)->RuleTitle(), title);
            EXPECT_FALSE((*rule)->FilterCard(card, &under).refused);
            EXPECT_EQ((*rule)->FilterCard(card, &full).description, title);
            EXPECT_EQ((*rule)->FilterCard(card, &full).message, DeckBuilderMessageDTO{title});
            EXPECT_FALSE((*rule)->FilterCard(other, &over).refused);
            // FilterCard asks whether one more card fits, so it refuses at the limit;
            // FilterCardHack asks whether the deck is already beyond it, so the full deck still
            // passes.
            EXPECT_FALSE((*rule)->FilterCardHack(card, &full).refused);
            EXPECT_FALSE((*rule)->FilterCardHack(other, &over).refused);
            EXPECT_EQ((*rule)->FilterCardHack(card, &over).description, title);
            // The increment moves on to the next rule, so this has to stay the last check of the
            // pass.
            EXPECT_TRUE((*rule++)->FilterCardHack(card, &over).refused);
        }
    }
}

TEST_F(Decks, AFullDeckRefusesItsOwnCardsQuietlyAndOthersInGreen) {
    const DeckRules rules = DeckRulesFactory::GetBasicRules();
    ASSERT_EQ(rules.size(), 7u);
    // These refer to what the set holds, so the set has to outlive them.
    const IDeckRule &unique = *rules[0], &size = *rules[1];
    const auto any = [](const sim::CardData&) { return true; };
    const DeckView nine = DeckOf(9, any), ten = DeckOf(10, any), eleven = DeckOf(11, any);

    EXPECT_EQ(unique.FilterCard(Card("antivirus"), &ten).description, "Selected");
    // Refused without a message: the player is told nothing about a card that is already in the
    // deck.
    EXPECT_FALSE(unique.FilterCard(Card("antivirus"), &ten).message);
    EXPECT_FALSE(unique.FilterCard(Card("wormhole"), &ten).refused);
    EXPECT_FALSE(unique.FilterCard(Card("antivirus"), nullptr).refused);

    EXPECT_EQ(size.RuleTitle(), "Decks Must Have Exactly 10 Cards");
    EXPECT_FALSE(size.FilterCard(Card("wormhole"), &nine).refused);
    EXPECT_EQ(size.FilterCard(Card("wormhole"), &ten).message.value().Color, Color::Hex(0x24e286));

    // Beyond the limit: a card held twice breaks the rule of no card twice, while no size is ever too big.
    DeckView twice = ten;
    // Eleven cards now, with this one held twice; the plain deck of ten holds it once and passes.
    twice.AddCard(Card("antivirus"));
    EXPECT_FALSE(unique.FilterCardHack(Card("antivirus"), &ten).refused);
    EXPECT_EQ(unique.FilterCardHack(Card("antivirus"), &twice).description, "Selected");
    EXPECT_TRUE(unique.FilterCardHack(Card("antivirus"), &twice).refused);
    EXPECT_FALSE(unique.FilterCardHack(Card("antivirus"), nullptr).refused);
    // A description alone does not mean a refusal: this result was accepted and still carries one,
    // so callers have to look at the flag.
    EXPECT_EQ(unique.FilterCardHack(Card("antivirus"), nullptr).description, "Deck is null");
    EXPECT_FALSE(size.FilterCardHack(Card("wormhole"), &eleven).refused);
    EXPECT_EQ(size.FilterCardHack(Card("wormhole"), nullptr).description, "all good");
}

// A rule made with texts of its own shows them; a limit given no reason shows its title on a refused card.
TEST_F(Decks, ARuleShowsTheTextsItWasMadeWith) {
    const auto homing = [](const sim::CardData& card) { return card.TargetingType == sim::ETargetingType::Homing; };
    const DeckView full = DeckOf(1, homing);
    // The second homing card, which the deck of one does not hold.
    const sim::CardData card = DeckOf(2, homing).Cards().back();

    TargetingTypeLimitDeckRule untold("Title", std::nullopt, sim::ETargetingType::Homing, 1);
    const TargetingTypeLimitDeckRule told("Title", "Reason", sim::ETargetingType::Homing, 1);
    EXPECT_EQ(untold.FilterCard(card, &full).description, "Title");
    EXPECT_EQ(told.FilterCard(card, &full).description, "Reason");
    EXPECT_EQ(told.FilterCard(card, &full).message, DeckBuilderMessageDTO{"Reason"});
    untold.SetRuleTitle("Renamed");
    EXPECT_EQ(untold.RuleTitle(), "Renamed");
    EXPECT_EQ(untold.FilterCard(card, &full).description, "Title") << "the reason was fixed when it was made";

    const UniqueDeckRule unique("Once", "Taken");
    EXPECT_EQ(unique.RuleTitle(), "Once");
    EXPECT_EQ(unique.FilterCard(full.Cards().front(), &full).description, "Taken");
    const MaxCardsDeckRule size("Exactly one", "Full", 1);
    EXPECT_EQ(size.FilterCard(card, &full).message.value().Text, "Full");
}

TEST_F(Decks, TheRadarShowsTacticsOffenseSpeedAndDefenseInThatOrder) {
    const DeckView deck = DeckOf(4, [](const sim::CardData&) { return true; });
    const auto sum = [&](std::int32_t sim::CardData::* value) {
        int total = 0;
        for (const sim::CardData& card : deck.Cards()) total += card.*value;
        return total;
    };
    const std::array sums{sum(&sim::CardData::tactics), sum(&sim::CardData::offense), sum(&sim::CardData::speed),
                          sum(&sim::CardData::defense)};
    // With two equal sums, swapped axes would go unnoticed.
    ASSERT_EQ(std::set(sums.begin(), sums.end()).size(), 4u) << "the cards must tell the axes apart";
    EXPECT_THAT(deck.Statistics(), ElementsAre(sums[0] / 60.0f, sums[1] / 60.0f, sums[2] / 60.0f, sums[3] / 60.0f));
    EXPECT_EQ(deck.Tactics(), sums[0]);
    EXPECT_EQ(deck.Offense(), sums[1]);
    EXPECT_EQ(deck.Defense(), sums[3]);
}

TEST_F(Decks, TheSizeOfACustomDeckIsTheBalancingsOwn) {
    std::string constants = AssetFiles::Read("balancing/constants.txt");
    const std::string shipped = R"("CARDS_PER_CUSTOM_DECKS": 10)";
    // Without this a changed file would make replace() throw instead of failing with a clear
    // message.
    ASSERT_NE(constants.find(shipped), std::string::npos);
    ReplaceAsset("balancing/constants.txt",
                 constants.replace(constants.find(shipped), shipped.size(), R"("CARDS_PER_CUSTOM_DECKS": 12)"));
    // Reads the replaced file; until then the size of the shipped data stays in force.
    balancing->InitializeLocalData();
    ASSERT_EQ(DecksService::CardPerCustomDeck(), 12);

    const DeckRules rules = DeckRulesFactory::GetCoreRules();
    const IDeckRule& size = *rules[1];
    const auto any = [](const sim::CardData&) { return true; };
    // Eleven cards would already be too many for the shipped size of 10, so accepting one more
    // here shows that the new size is used.
    const DeckView eleven = DeckOf(11, any), twelve = DeckOf(12, any);
    EXPECT_EQ(size.RuleTitle(), "Decks Must Have Exactly 12 Cards");
    EXPECT_FALSE(size.FilterCard(Card("wormhole"), &eleven).refused);
    EXPECT_TRUE(size.FilterCard(Card("wormhole"), &twelve).refused);
}

TEST_F(Decks, TheLastChoiceIsStoredUnderThePlayersOwnKey) {
    // The id is part of the key, so it has to be set before the choice is stored.
    CustodialWalletServicesManager::CustodialWallet()->SetPlayfabID("P-7");
    DecksService::UpdateSelectedDeck(std::make_shared<DeckView>(DeckView{.Id = "mine"}));
    EXPECT_EQ(Preferences::GetString("last-selected-deck-id-playerId:P-7"), "mine");
}

}  // namespace
}  // namespace tandor::test
