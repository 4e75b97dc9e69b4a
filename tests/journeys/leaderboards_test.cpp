#include "client/decks_competition/leaderboards/leaderboard_popup.h"
#include "client/decks_competition/leaderboards/select_leaderboards_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

class Leaderboards : public SignedInJourney {
protected:
    LeaderboardsService::List List() { return Await(LeaderboardsService::GetLeaderboardList()); }
};

TEST_F(Leaderboards, TheListIsKeptForTwoMinutesAndNeverDoubledByAnotherSignIn) {
    StartAs(player);
    driver.Wait(1);
    const auto first = List();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(first[0]->Cycle.IsCampaign());
    EXPECT_EQ(first[3]->Cycle.arenaId, "arena_03");

    driver.Wait(110);
    EXPECT_EQ(List(), first);
    driver.Wait(20);
    const auto reloaded = List();
    EXPECT_NE(reloaded[0], first[0]);
    EXPECT_FALSE(reloaded[0]->RankingDownloaded());

    Backend()->LogOut();
    SignInAs(sandbox.AddPlayer());
    driver.Wait(1);
    EXPECT_EQ(List().size(), 4u);
    EXPECT_NE(List()[0], reloaded[0]);
}

TEST_F(Leaderboards, ATileOpensItsRankingAndAFailedOneShowsTheErrorWithAWayOut) {
    sandbox.Fail("getLeaderboardCycleByIdEndPoint", Fault::ErrorCode(7).Always());
    StartAs(player);
    TandorScreenManager::Open<SelectLeaderboardsScreen>();
    driver.TapWhenReady("Stormfray");
    driver.WaitForText("WEEK ENDS ON");
    driver.WaitForText("WINS");
    const auto isLoading = [](const Ref<LeaderboardItem>& row) { return row->maskLoadingIcon->IsActiveSelf(); };
    const Ref<Object> ranking = driver.Find("Ranking");
    driver.WaitUntil([&] { return std::ranges::none_of(ranking->GetAllInChildren<LeaderboardItem>(), isLoading); },
                     "the masks");
    EXPECT_TRUE(Contains(driver.TextOf("Your row"), player.handle));
    Shot("LeaderboardPopup");

    driver.Tap(*driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>()->arenaTogglesParent->Children().back());
    driver.WaitForText("could not be loaded");
    driver.TapWhenReady("Back");
    driver.WaitUntil([] { return !TandorScreenManager::IsOpened<LeaderboardPopup>(); });
}

TEST_F(Leaderboards, EveryBoardHasATile) {
    StartAs(player);
    TandorScreenManager::Open<SelectLeaderboardsScreen>();
    driver.WaitForText("1 OF 1");
    driver.WaitUntil([&] { return driver.CanTap("Stormfray"); });
    Shot("SelectLeaderboardsScreen");
}

}  // namespace

}  // namespace tandor::test
