/*
 * Checks how decks are saved, chosen, deleted and reloaded, and what remains of them after failed
 * calls, a restart or a change of account. Send turns an operation with a callback into a plain
 * yes or no, SaveNew uses it to store a deck with the cards of a built-in one, and CustomNames
 * lists the custom decks the client holds. The tests sign a player in before using them, as custom
 * decks belong to an account.
 */
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class DeckStore : public SignedInJourney {
protected:
    bool Send(void (*operation)(SharedDeck, DecksService::Answer), const SharedDeck& deck) {
        return std::get<bool>(AnswerOf<bool, const std::string&>([&](auto answer) { operation(deck, answer); }));
    }

    SharedDeck SaveNew(const std::string& name) {
        const auto deck = std::make_shared<DeckView>(DeckView{
            .IconId = "custom1", .DisplayName = name, .CardIds = DecksService::LocalDBDecks().front()->CardIds});
        EXPECT_TRUE(Send(DecksService::SaveDeck, deck));
        return deck;
    }

    static std::vector<std::string> CustomNames() {
        std::vector<std::string> names;
        for (const SharedDeck& deck : DecksService::LoadDecks(false)) names.push_back(deck->DisplayName);
        return names;
    }
};

TEST_F(DeckStore, SavedDecksAndTheChoiceSurviveARestartAndFailuresChangeNothing) {
    StartAs(player);
    EXPECT_EQ(DecksService::SelectedDeck()->Id, "alpha");

    // The edit is made on a clone. Changing the saved object itself could alter the client's list
    // without any save, and the check after the failed one would mean nothing.
    const SharedDeck edited = SaveNew("One")->Clone();
    DecksService::UpdateSelectedDeck(SaveNew("Two"));
    edited->DisplayName = "Uno";
    sandbox.Fail("submitDeck", Fault::Status(500));
    EXPECT_FALSE(Send(DecksService::SaveDeck, edited));
    EXPECT_THAT(CustomNames(), ElementsAre("One", "Two"));
    EXPECT_TRUE(Send(DecksService::SaveDeck, edited));
    // The successful save replaces One by Uno instead of adding a third deck, so two places are
    // taken.
    EXPECT_THAT(CustomNames(), ElementsAre("Two", "Uno"));
    EXPECT_EQ(DecksService::CustomDecksLeft(), DecksService::MaxCustomDecks() - 2);

    Quit();
    StartAs(player);
    EXPECT_EQ(DecksService::SelectedDeck()->DisplayName, "Two");
    EXPECT_EQ(DecksService::SelectedDeck()->CardIntIds, DecksService::LocalDBDecks().front()->CardIntIds);

    // Only the player's own choice is announced, not the one that a load falls back on.
    const Tracked listener;
    std::vector<std::string> announced;
    DecksService::SelectedDeckUpdated().Subscribe(
        listener, [&announced](const SharedDeck& deck) { announced.push_back(deck->DisplayName); });
    EXPECT_TRUE(Send(DecksService::DeleteDeck, DecksService::SelectedDeck()));
    // Deletion leaves the choice as it was; the next load finds the deck gone and falls back on
    // Uno, the one custom deck left.
    EXPECT_EQ(DecksService::SelectedDeck()->DisplayName, "Two");
    sandbox.ForgetRequests();
    DecksService::LoadDecks(true);
    // The second call comes while the first is still under way and must join it, hence one request
    // in the count below.
    DecksService::LoadDecks(true);
    driver.WaitUntil(DecksService::CustomDecksLoaded, "the decks");
    EXPECT_EQ(DecksService::SelectedDeck()->DisplayName, "Uno");
    EXPECT_EQ(sandbox.CountRequests("getDecks"), 1);
    EXPECT_THAT(announced, ElementsAre());
    DecksService::UpdateSelectedDeck(DecksService::LocalDBDecks().back());
    EXPECT_THAT(announced, ElementsAre(DecksService::LocalDBDecks().back()->DisplayName));
}

TEST_F(DeckStore, AFailedLoadKeepsThePlayersOwnChoiceButNeverAnotherAccounts) {
    StartAs(player);
    DecksService::UpdateSelectedDeck(SaveNew("Mine"));
    sandbox.Fail("getDecks", Fault::Status(500).Always());
    DecksService::LoadDecks(true);
    driver.WaitUntil(DecksService::CustomDecksLoaded, "the decks");
    EXPECT_EQ(DecksService::SelectedDeck()->DisplayName, "Mine");

    Backend()->LogOut();
    // The load fails for this account too, so its choice is the built-in alpha and not the deck
    // that the first player had picked.
    SignInAs(sandbox.AddPlayer("Second"));
    EXPECT_EQ(DecksService::SelectedDeck()->Id, "alpha");
}

TEST_F(DeckStore, TheGhostRacesABuiltInDeckAtRandomWhenItsOwnDecksDoNotLoad) {
    StartAs(player);
    sandbox.Fail("getDecks", Fault::Status(500).Always());
    std::set<std::string> picked;
    for (int run = 0; run < 8; ++run) {
        // Clearing and starting the service anew makes each run pick afresh, so that eight runs
        // can show more than one deck.
        DecksService::CleanUpCustomDecksOnLogout();
        DecksService::Init();
        DecksService::LoadAndSetGhostDeck();
        driver.WaitUntil(DecksService::CustomDecksLoaded, "the decks");
        picked.insert(DecksService::SelectedDeck()->Id);
    }
    std::set<std::string> builtIn;
    for (const SharedDeck& deck : DecksService::LocalDBDecks()) builtIn.insert(deck->Id);
    EXPECT_GT(picked.size(), 1u);
    // Both sides are sets and therefore sorted, which includes requires.
    EXPECT_TRUE(std::ranges::includes(builtIn, picked));
}

TEST_F(DeckStore, AnAbsentEntryOfTheListIsNoDeck) {
    StartAs(player);
    sandbox.Fail("getDecks", Fault::Reply(200, R"({"errorCode":0,"data":{"items":[null,)"
                                               R"({"id":"d1","deckName":"Real","cards":[{"id":"nitro"}]},null]}})"));
    DecksService::LoadDecks(true);
    driver.WaitUntil(DecksService::CustomDecksLoaded, "the decks");
    EXPECT_THAT(CustomNames(), ElementsAre("Real"));
    EXPECT_EQ(DecksService::CustomDecksLeft(), DecksService::MaxCustomDecks() - 1);
    EXPECT_EQ(DecksService::SelectedDeck()->Id, "d1");
}

TEST_F(DeckStore, AnAnswerThatArrivesAfterTheLogoutIsDropped) {
    StartAs(player);
    SaveNew("Mine");
    DecksService::LoadDecks(true);
    // The logout comes while the first player's list is still being fetched. If that late answer
    // were accepted, Mine would turn up among the second player's decks.
    Backend()->LogOut();

    SignInAs(sandbox.AddPlayer("Second"));
    EXPECT_THAT(CustomNames(), ElementsAre());
}

}  // namespace
}  // namespace tandor::test
