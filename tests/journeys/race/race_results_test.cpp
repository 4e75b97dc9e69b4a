/*
 * Ends races with a chosen winner and checks what the results popup shows, what is sent to or read
 * from the backend, and how the player gets back to the menu. A test starts a race, prepares the
 * backend's state and replies, finishes the race, and waits for the list of finishers before it
 * looks at the rest. Races against the computer are submitted by the client, while multiplayer
 * ones are read back from the backend with retries. The last test needs no race and fills a
 * results table directly.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/content/balancing_manager.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/kit.h"
#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/game_manager.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/results/race_result_player_item.h"
#include "client/race_view/results/race_result_popup_ui.h"
#include "client/race_view/results/results_table.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/hosting_page.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class RaceResults : public RaceJourney {
protected:
    // The list of finishers appears once loading is over, so finding it means that the popup has
    // its final content.
    void WaitForResults() {
        FastForwardUntil([&] { return static_cast<bool>(driver.Find("Finishers")); }, "the results", 120);
    }

    // Both the simulation and the race's HUD must be gone before the menu counts as reached. The
    // two seconds after that give late messages, such as the one about the alpha, time to reach
    // the log before a test counts them.
    void Continue() {
        driver.TapWhenReady("CONTINUE");
        driver.WaitUntil([] { return !SimRunner::Default() && !Scenes::Find<HUDLoader>(); }, "the menu");
        FastForward(2);
    }
};

TEST_F(RaceResults, AWinAndThenALossAreEachSubmittedOnce) {
    // The order matters: the win first stores progress towards hard mode, so the loss has
    // something to reset. Running both in one test also lets the submissions be counted together.
    for (const bool wins : {true, false}) {
        StartRace();
        // The database is handed out as const, so the cast is what lets the test switch the win
        // rate rule on in place. The reference also supplies the step per win that is expected
        // below.
        auto& constants =
            const_cast<sim::GameConstantsDatabase&>(*ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase());
        constants.AI_WIN_RATE_ENABLED = true;
        FinishRace(wins ? PLAYER : OPPONENT);
        driver.WaitUntil([&] { return static_cast<bool>(driver.Find("LoadingResults")); }, "the results to load");
        // Continue stays locked while the results load, so the player cannot leave before they are
        // in.
        EXPECT_FALSE(driver.CanTap("CONTINUE"));
        WaitForResults();
        Shot(wins ? "RaceResultPopupUI" : "RaceResultPopupUI_Lost");

        EXPECT_EQ(driver.Shows("VICTORY!"), wins);
        EXPECT_EQ(driver.TextOf("Finishers").starts_with("1 C-Bot"), !wins);
        EXPECT_FALSE(driver.Shows("REWARDS"));
        EXPECT_FALSE(driver.Find("Pod")) << "A race against the computer wins no pod.";
        EXPECT_FALSE(driver.Find("LoadingResults"));
        EXPECT_THAT(driver.TextOf("Finishers"),
                    HasSubstr(ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->playerHandle));
        EXPECT_EQ(sandbox.Races(player.id).back().result, wins ? "won" : "lost");
        // The default of -1 tells a value that was never stored from a stored 0, which is what a
        // loss must leave.
        EXPECT_EQ(Preferences::GetInt(AIWinRateController::CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY, -1),
                  wins ? constants.AI_WIN_RATE_PERCENT_PER_WIN : 0)
            << "A win against the computer adds to the way to hard mode, and a loss starts it again.";

        // The winner's row alone wears the crown, and each row is coloured by whose it is and how it went.
        using enum RaceResultPlayerStates;
        const std::string handle = ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->playerHandle;
        const auto rows =
            Scenes::Find<RaceResultPopupUI>()->playerItemsParent->GetAllInChildren<RaceResultPlayerItem>();
        ASSERT_EQ(rows.size(), 2u);
        for (const Ref<RaceResultPlayerItem>& row : rows) {
            const bool local = row->playerHandle->Text() == handle;
            const bool first = row->position->Text() == "1";
            // The two sides agree for both rows: after a win the local row is first, and after a
            // loss local is true while wins is false, so it is not. For the opponent's row both
            // comparisons turn round.
            EXPECT_EQ(first, local == wins) << row->playerHandle->Text();
            EXPECT_EQ(row->crown->IsActiveSelf(), first) << row->playerHandle->Text();
            // The opponent's states are named by the opponent's own outcome: when the player wins,
            // the other row takes OpponentLoss.
            const StateColors& colors =
                row->statesColors.at(local ? (wins ? Win : Loss) : (wins ? OpponentLoss : OpponentWin));
            EXPECT_EQ(row->backgroundImage->color, colors.backgroundColor) << row->playerHandle->Text();
            EXPECT_EQ(row->playerAvatarMaskBorder->border.color, colors.borderColor) << row->playerHandle->Text();
        }
        Continue();
        EXPECT_EQ(log.Count("Alpha is not available anymore"), 0) << "The phone's alpha stays open.";
    }
    EXPECT_EQ(sandbox.CountRequests("submitRaceResult"), 2);
}

TEST_F(RaceResults, ContinuingEndsThePreviewOnceThePageHasClosedTheAlpha) {
    StartRace();
    FinishRace(PLAYER);
    WaitForResults();
    // The page that hosts the browser build takes the same player over, with the alpha closed.
    HostingPage::Host(*Backend())->account = R"({"user":{"playerId":")" + player.id + R"(","entityId":")" +
                                             player.entityId + R"(","walletAddress":")" + player.walletAddress +
                                             R"("},"tandor":{"alphaAvailable":false}})";
    Backend()->UpdateTandorObjectWebGL();
    CustodialWalletServicesManager::CustodialWallet()->SetTndToken(player.cookie);
    // The closed alpha is known by now, but nothing is said while the results are still open. The
    // message comes with the return to the menu, and just once.
    EXPECT_EQ(log.Count("Alpha is not available anymore"), 0);
    Continue();
    EXPECT_EQ(log.Count("[EditorInteraction] Alpha is not available anymore :("), 1);
}

TEST_F(RaceResults, AnOutageAtTheFinishStillAllowsContinue) {
    StartRace();
    FastForward(3);
    Backend()->TournamentsData.GetTournamentByArenaId("arena_01")->raceInProgress = true;
    // A reward left from another race is planted here. The finish must clear it even though no
    // reply arrives to replace it, or the popup could show the wrong pod.
    Backend()->RaceWinRewardPackage = PodRewardPackage{.receiptId = "of an earlier race"};
    // Requests made while the race was starting are dropped, so the counts below cover the finish
    // alone.
    sandbox.ForgetRequests();
    sandbox.Fail("getRaceEndPoint", Fault::Status(500).Always());
    sandbox.Fail("getTournamentEndPoint", Fault::Status(500).Always());

    FinishRace(PLAYER);
    WaitForResults();
    // Each read is given up after its own limit of tries, and that is what lets the results open
    // during an outage.
    EXPECT_EQ(sandbox.CountRequests("getRaceEndPoint"), GameplayUICanvasManager::maxRetryCount);
    EXPECT_EQ(sandbox.CountRequests("getTournamentEndPoint"), GameplayUICanvasManager::MAX_FAILED_TOURNAMENT_READINGS);
    EXPECT_FALSE(Backend()->RaceWinRewardPackage);
    // The error popup is answered first, and the results behind it can then be left as usual.
    driver.TapWhenReady("ErrorPopup/Right");
    Continue();
}

TEST_F(RaceResults, AWinOverAPlayerShowsItsPodAndTheStanding) {
    StartRace();
    FastForward(3);
    // The race was started against the computer and is turned into a multiplayer one while it
    // runs. The finish then takes the path that reads the race from the backend instead of
    // submitting a result.
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    ArenaCatalog& arena = *Backend()->TryGetArenaCatalog("arena_01");
    arena.game_mode = "PvP";
    arena.free_to_play = false;
    sandbox.Fail("getRaceEndPoint", Fault::Reply(200, R"({"errorCode":0,"data":{"status":"finished",
        "rewardPackage":{"receiptId":"r1","supplyPodRarity":"epic"}}})")
                                        .Always());
    // Unlike the race's reply, this one is not marked to repeat, so it is there for a single read
    // of the standing.
    sandbox.Fail("getTournamentEndPoint", Fault::Reply(200, R"({"errorCode":0,"data":{"wins":3,"losses":1,"dnf":1}})"));

    FinishRace(PLAYER);
    WaitForResults();
    Shot("RaceResultPopupUI_Rewards");
    EXPECT_EQ(sandbox.CountRequests("submitRaceResult"), 0);
    EXPECT_EQ(sandbox.CountRequests("getRaceEndPoint"), 3) << "A finished race is read no more than it needs.";
    // The losses shown include races not finished: 1 lost and 1 dnf make 2.
    EXPECT_EQ(log.Count("didWinRace=True currentWins=3 currentLosses=2"), 1);
    EXPECT_TRUE(driver.Find("Standing"));
    EXPECT_TRUE(driver.Shows("REWARDS"));
    EXPECT_THAT(ToLower(driver.TextOf("Pod")), StartsWith("epic"));
    EXPECT_FALSE(driver.Find("WatchAndBet")) << "Only a live event has bets.";
}

TEST_F(RaceResults, AWinInALiveEventShowsTheShareOfTheBetsOnceTheRoundIsRead) {
    StartRace();
    FastForward(3);
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    Backend()->LiveEventData = std::make_shared<LiveEventData>(LiveEventData{.id = "event"});
    sandbox.Fail("getRaceEndPoint", Fault::Reply(200, R"({"errorCode":0,"data":{"status":"finished",
        "rewardPackage":{"receiptId":"r1","supplyPodRarity":"rare"}}})")
                                        .Always());
    // The two replies are used up in the order they were added: the first read fails, and the
    // second finds the accepted round with the player's share.
    sandbox.Fail("getBettingRound", Fault::ErrorCode(5));
    sandbox.Fail("getBettingRound", Fault::Reply(200, R"({"errorCode":0,"data":{"id":"round",
        "bettingRoundState":"accepted","rewardBreakdown":{")" +
                                                          player.id + R"(":{"raceWinner":"12.5"}}}})"));

    FinishRace(PLAYER);
    driver.WaitUntil([&] { return sandbox.CountRequests("getBettingRound") == 1; }, "the first read of the bets", 10);
    // At 0.8 s the retry, due after a second, must not have been sent yet.
    driver.Wait(0.8);
    EXPECT_EQ(sandbox.CountRequests("getBettingRound"), 1) << "A failed read is tried again a second later.";
    WaitForResults();
    Shot("RaceResultPopupUI_Bets");
    EXPECT_EQ(sandbox.CountRequests("getBettingRound"), 2);
    EXPECT_THAT(driver.TextOf("WatchAndBet"), HasSubstr("12.5"));
    // The amount is also kept on the event itself, as the text that the backend sent.
    EXPECT_EQ(Backend()->LiveEventData->bettingRoundAmountWon, "12.5");
}

TEST_F(RaceResults, TheTableShowsTheWinsAsANumberAndAPictureAndEmptiesAHeartForEachLoss) {
    StartToMenu();
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    // The table is put together by hand on a bare canvas, with just the texts and pictures that
    // SetResults fills.
    const auto row = kit::Row(Object::Create("Canvas")->Add<ui::Canvas>());
    const auto table = row.With<ResultsTable>();
    table->winsText = kit::Text(row, theme::Heading);
    table->winsImage = kit::Picture(row);
    for (int heart = 0; heart < 3; ++heart) table->lossesImages.push_back(kit::Picture(row));
    const ui::Sprite empty = sprites->GetSpriteById("empty_heart"), full = sprites->GetSpriteById("full_heart");
    // If a picture were missing, or both hearts were the same, the comparisons below could pass
    // without showing anything.
    ASSERT_TRUE(empty && full && empty != full);
    const auto hearts = [&] {
        std::vector<ui::Sprite> shown;
        for (const Ref<ui::Image>& heart : table->lossesImages) shown.push_back(heart->sprite);
        return shown;
    };

    // Hearts empty from the front: one loss changes the first of the three and leaves the other
    // two full.
    table->SetResults(2, 1);
    EXPECT_EQ(table->winsText->Text(), "2");
    const ui::Sprite twoWins = sprites->GetSpriteById("result_table_wins_2");
    ASSERT_TRUE(twoWins);
    EXPECT_EQ(table->winsImage->sprite, twoWins);
    EXPECT_EQ(hearts(), (std::vector{empty, full, full}));

    // Three losses use up the three hearts. The number goes down to 0 while the picture of two
    // wins remains.
    table->SetResults(0, 3);
    EXPECT_EQ(table->winsText->Text(), "0");
    EXPECT_EQ(table->winsImage->sprite, twoWins) << "No picture shows no wins, so the last one stays.";
    EXPECT_EQ(hearts(), (std::vector{empty, empty, empty}));
}

}  // namespace
}  // namespace tandor::test
