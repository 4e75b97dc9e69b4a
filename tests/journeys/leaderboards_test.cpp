/*
 * Follows the leaderboards from the cached list of boards, through the tiles and the popup, to the
 * rows and masks of a ranking. The sandbox stands in for the backend: a test sets faults or seeds
 * to shape, fail or hold back answers, and counts requests to tell a cached list from a reloaded
 * one. Leaderboards covers the list, the tiles and the popup, while LeaderboardRoad goes from the
 * lobby through a won race and back. Time matters throughout, because a list is reused until its
 * reload interval has passed.
 */
#include <ctime>
#include <set>

#include "client/backend/backend_caches.h"
#include "client/competition_view/leaderboards/leaderboard_button.h"
#include "client/competition_view/leaderboards/leaderboard_item.h"
#include "client/competition_view/leaderboards/leaderboard_popup.h"
#include "client/competition_view/leaderboards/select_leaderboards_screen.h"
#include "client/kit/theme.h"
#include "client/lobby/choose_game_screen.h"
#include "client/lobby/season/season_progress_badge.h"
#include "client/screens/tandor_screen_manager.h"
#include "simulation/rules/racers.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

class Leaderboards : public SignedInJourney {
protected:
    // Asks the service and waits for its answer, which may be the kept list or a freshly loaded
    // one. Calling it can therefore start a reload once the list is due.
    LeaderboardsService::List List() { return Await(LeaderboardsService::GetLeaderboardList()); }
};

TEST_F(Leaderboards, TheListIsKeptForTwoMinutesAndNeverDoubledByAnotherSignIn) {
    // A board is filed under the arena that its cycle was asked for, whatever the cycle itself says.
    sandbox.Fail("getLeaderboardCyclesEndPoint",
                 Fault::Reply(200, R"({"errorCode":0,"data":[{"id":"c","startTime":0,"endTime":4102444800}]})"));
    StartAs(player);
    driver.Wait(1);
    const auto first = List();
    ASSERT_EQ(first.size(), 4u);
    // The campaign's board comes first, with an empty arena id, and the three arenas follow in
    // order.
    EXPECT_TRUE(first[0]->Cycle.IsCampaign());
    EXPECT_FALSE(first[1]->Cycle.IsCampaign());
    std::vector<std::string> arenas;
    for (const auto& board : first) arenas.push_back(board->Cycle.arenaId);
    EXPECT_THAT(arenas, testing::ElementsAre("", "arena_01", "arena_02", "arena_03"));

    // The first 110 seconds stay inside the two minutes, so the very same boards come back.
    // Another 20 make 130, past the limit, and the list is loaded anew.
    driver.Wait(110);
    EXPECT_EQ(List(), first);
    driver.Wait(20);
    const auto reloaded = List();
    EXPECT_NE(reloaded[0], first[0]);
    // A reloaded board is a new object that starts without a ranking; nothing downloaded for the
    // old one is carried over.
    EXPECT_FALSE(reloaded[0]->RankingDownloaded());

    Backend()->LogOut();
    SignInAs(sandbox.AddPlayer());
    driver.Wait(1);
    // Still one campaign and three arenas. A list that was added to at the second sign-in would
    // hold eight boards.
    EXPECT_EQ(List().size(), 4u);
    EXPECT_NE(List()[0], reloaded[0]);
}

TEST_F(Leaderboards, ABoardShowsItsOpenCycleElseAFinishedOneAndOnlyArenasThatThePlayerMayEnterHaveOne) {
    StartAs(player);
    driver.Wait(1);
    // A reference into the cache, so the changes below are what the service sees. The first arena
    // keeps the access it came with, the second is shut, and the third is open in spite of its
    // capital letter.
    auto& arenas = ServiceLocator::Get<BackendCaches>()->ArenasAvailabilities;
    ASSERT_EQ(arenas.size(), 3u);
    arenas[1].access = "locked";
    arenas[2].access = "Available";
    List();  // the list is kept from here on, and loaded anew when it is due

    // Start and end are offsets in seconds from the sandbox's clock. At a time of 1000000, "open"
    // runs from 999900 to 1005000, "finished" ended at 999500, and "future" starts at 1005000.
    const auto cycle = [this](const char* id, int start, int end) {
        return Format(R"({"id":"{0}","startTime":{1},"endTime":{2}})", id, sandbox.Now() + start, sandbox.Now() + end);
    };
    const std::string future = cycle("future", 5000, 9000), finished = cycle("finished", -900, -500),
                      open = cycle("open", -100, 5000);
    // The future cycle leads each reply, so picking simply the first one would fail. The open
    // cycle comes last in the first reply, behind a finished one that must not win over it.
    const std::pair<std::vector<std::string>, const char*> replies[] = {
        {{future, finished, open}, "open"},
        {{future, finished}, "finished"},
        {{future}, nullptr},
    };
    for (const auto& [cycles, chosen] : replies) {
        SCOPED_TRACE(chosen ? chosen : "none");
        sandbox.ClearFaults();
        sandbox.Fail("getLeaderboardCyclesEndPoint",
                     Fault::Reply(200, R"({"errorCode":0,"data":[)" + Join(cycles, ",") + "]}").Always());
        // The reply set above is seen only when the list is loaded again, so the wait goes one
        // second past the interval. Without it List would hand back the boards of the round
        // before.
        driver.Wait(LeaderboardsService::SECONDS_TO_RELOAD_LEADERBOARDS + 1);
        std::vector<std::pair<std::string, std::string>> boards;
        // The campaign is left out because its cycles come from another endpoint, which this fault
        // does not touch.
        for (const auto& board : List())
            if (!board->Cycle.IsCampaign()) boards.emplace_back(board->Cycle.arenaId, board->Cycle.id);
        if (chosen) {
            // Only the first and third arenas appear; the locked second one gets no board even
            // though the backend answers with a cycle for it.
            EXPECT_THAT(boards, testing::ElementsAre(testing::Pair(arenas[0].itemId, chosen),
                                                     testing::Pair(arenas[2].itemId, chosen)));
        } else {
            EXPECT_THAT(boards, testing::IsEmpty());
        }
    }
}

TEST_F(Leaderboards, ATileOpensItsRankingAndAFailedOneShowsTheErrorWithAWayOut) {
    // This endpoint serves the arenas' rankings. The campaign has its own, so the Stormfray tile
    // still opens with its rows.
    sandbox.Fail("getLeaderboardCycleByIdEndPoint", Fault::ErrorCode(7).Always());
    StartAs(player);
    TandorScreenManager::Open<SelectLeaderboardsScreen>();
    driver.TapWhenReady("Stormfray");
    driver.WaitForText("WEEK ENDS ON");
    driver.WaitForText("WINS");
    // The day on which the cycle ends where the device is, its month in short capitals.
    std::set<std::string> endings;
    for (const auto& board : List()) {
        const std::time_t end = board->Cycle.endTime;
        std::tm local{};
        localtime_r(&end, &local);
        constexpr const char* MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        // tm_mon counts from 0 and indexes MONTHS directly, while tm_mday counts from 1. A tm_mon
        // of 2 and a tm_mday of 5 give "WEEK ENDS ON MAR 5", with no leading zero.
        endings.insert(Format("WEEK ENDS ON {0} {1}", MONTHS[local.tm_mon], local.tm_mday));
    }
    EXPECT_THAT(endings, testing::Contains(driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>()->week->Text()));
    const auto isLoading = [](const Ref<LeaderboardItem>& row) { return row->maskLoadingIcon->IsActiveSelf(); };
    const Ref<Object> ranking = driver.Find("Ranking");
    driver.WaitUntil([&] { return std::ranges::none_of(ranking->GetAllInChildren<LeaderboardItem>(), isLoading); },
                     "the masks");
    EXPECT_TRUE(Contains(driver.TextOf("Your row"), player.handle));
    EXPECT_FALSE(driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>()->loaderImage->IsActiveSelf());
    EXPECT_FALSE(driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>()->errorMessage->IsActiveSelf());
    Shot("LeaderboardPopup");

    // A row shows a medal for the first three places, and how far it has climbed or fallen, if at all.
    const Ref<LeaderboardItem> own = driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>()->currentPlayerStaticItem;
    // The cases sit on the edges: place 3 still has a medal and place 4 has none. A difference of
    // 0 hides the count, so its text is not compared, and the icon takes the muted colour.
    const struct {
        int place, diff;
        bool medal;
        const char* change;
        Color color;
    } places[] = {{1, 2, true, "+2", theme::Green}, {3, -3, true, "-3", theme::Red}, {4, 0, false, "", theme::Muted}};
    for (const auto& [place, diff, medal, change, color] : places) {
        SCOPED_TRACE(place);
        own->Configure(true, {.ranking = place, .nickName = player.handle, .playerId = player.id, .diff = diff});
        EXPECT_EQ(own->position->Text(), ToText(place));
        EXPECT_EQ(own->positionImage->GetObject().IsActiveSelf(), medal);
        EXPECT_EQ(own->rankChangeCount->GetObject().IsActiveSelf(), diff != 0);
        if (diff != 0) EXPECT_EQ(own->rankChangeCount->Text(), change);
        EXPECT_EQ(own->rankChangeIcon->color, color);
    }

    // An arena's ranking that arrives after the player has gone back to the campaign is not shown.
    const Ref<LeaderboardPopup> popup = driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>();
    // Collects the names in the rows the scroller has live at the moment, not those of the whole
    // ranking. Being a set, it ignores the order of the rows.
    const auto shownNames = [&] {
        std::set<std::string> names;
        for (const Ref<Object>& row : popup->scroller->LiveRows())
            names.insert(row->Get<LeaderboardItem>()->nickName->Text());
        return names;
    };
    const std::set<std::string> campaignRows = shownNames();
    sandbox.ClearFaults();
    sandbox.Fail("getLeaderboardCycleByIdEndPoint", Fault::Hold());
    // Counted before the tap, so the wait below ends on the request that this tap causes and not
    // on an earlier one.
    const int asked = sandbox.CountRequests("getLeaderboardCycleByIdEndPoint");
    // Child 0 is the campaign's toggle and child 1 belongs to arena_01.
    driver.Tap(*popup->arenaTogglesParent->Children().at(1));
    driver.WaitUntil([&] { return sandbox.CountRequests("getLeaderboardCycleByIdEndPoint") > asked; }, "the request");
    ASSERT_FALSE(LeaderboardsService::Find(List(), "arena_01")->RankingDownloaded());
    // While the arena's ranking loads, the campaign's rows are gone and the loader shows in their place.
    EXPECT_THAT(shownNames(), testing::IsEmpty());
    EXPECT_TRUE(popup->loaderImage->IsActiveSelf());
    EXPECT_FALSE(popup->dataListParent->IsActiveSelf());
    // The order is what makes the answer late: the player returns to the campaign first, and only
    // then does ClearFaults let the held ranking through.
    driver.Tap(*popup->arenaTogglesParent->Children().front());
    sandbox.ClearFaults();
    driver.WaitUntil([&] { return LeaderboardsService::Find(List(), "arena_01")->RankingDownloaded(); }, "the answer");
    // The download being recorded does not prove that the popup has reacted to it. The extra half
    // second gives a wrong redraw time to show before the rows are compared.
    driver.Wait(0.5);
    EXPECT_EQ(popup->arenaName->Text(), "Stormfray");
    EXPECT_EQ(shownNames(), campaignRows);

    sandbox.Fail("getLeaderboardCycleByIdEndPoint", Fault::ErrorCode(7).Always());
    // Takes the last arena, whose ranking has not been opened in this test, so a request has to go
    // out and meet the error.
    driver.Tap(*popup->arenaTogglesParent->Children().back());
    driver.WaitForText("could not be loaded");
    driver.TapWhenReady("Back");
    driver.WaitUntil([] { return !TandorScreenManager::IsOpened<LeaderboardPopup>(); }, "the leaderboard to close");
}

TEST_F(Leaderboards, EveryBoardHasATileAndSixFitOnAPage) {
    // With the three arenas already there and the campaign, these three make seven boards. Six fit
    // on the first page, which leaves one, Track arena_06, for the second. They are seeded before
    // the start so that the first list includes them.
    for (const std::string id : {"arena_04", "arena_05", "arena_06"}) {
        sandbox.SetSeed("/arenas/-", R"({"id": ")" + id + R"(", "title": "Track )" + id +
                                         R"(", "description": "", "colour": "#9A6BFF", "mode": "PvP", )"
                                         R"("track": "track_01", "scene": "RaceMultiplayer", "access": "available", )"
                                         R"("fee": 0, "raceWinGlims": 10, "tournamentWinGlims": 0, "wins": 5, )"
                                         R"("losses": 3, "ghostAfterSeconds": 7, "raceWinPods": {}, )"
                                         R"("tournamentWinPods": {}})");
    }
    StartAs(player);
    TandorScreenManager::Open<SelectLeaderboardsScreen>();
    driver.WaitForText("1 OF 2");
    driver.WaitUntil([&] { return driver.CanTap("Stormfray"); }, "the arena Stormfray");
    // A tile can be tapped before its rank has arrived, so the spinners need a wait of their own
    // before the picture is taken.
    driver.WaitUntil(
        [&] {
            return std::ranges::none_of(
                driver.Find("SelectLeaderboardsScreen")->GetAllInChildren<LeaderboardButton>(),
                [](const Ref<LeaderboardButton>& tile) { return tile->rankLoadingState->IsActiveSelf(); });
        },
        "every tile's rank in place of its spinner");
    EXPECT_FALSE(driver.Find("SelectLeaderboardsScreen/Loading"));
    Shot("SelectLeaderboardsScreen");
    EXPECT_FALSE(driver.Shows("Track arena_06"));

    const Ref<SelectLeaderboardsScreen> screen =
        driver.Find("SelectLeaderboardsScreen")->Get<SelectLeaderboardsScreen>();
    driver.Tap(*screen->paginationNext);
    driver.WaitForText("2 OF 2");
    EXPECT_TRUE(driver.Shows("Track arena_06"));
    EXPECT_FALSE(driver.Shows("Stormfray"));
    driver.Tap(*screen->paginationPrevious);
    driver.WaitForText("1 OF 2");
    EXPECT_TRUE(driver.Shows("Stormfray"));
}

/// The campaign's board on the player's road: from the lobby's menu, through a race won, and back.
class LeaderboardRoad : public RaceJourney {
protected:
    // The campaign's cycles and its ranking are asked for separately. The tests add up the counts
    // of both to tell whether opening the board reached the backend at all.
    static constexpr const char* CYCLES = "getLeaderboardCampaignCyclesEndPoint";
    static constexpr const char* RANKING = "getLeaderboardCampaignCycleWithIdEndPoint";

    void OpenTheCampaign() {
        driver.TapWhenReady("OpenMenu");
        driver.TapWhenReady("NavMenu/LEADERBOARDS");
        OpenTheCampaignTile();
    }

    void OpenTheCampaignTile() {
        driver.TapWhenReady("Stormfray");
        // "Rows" is looked up first because Rows() goes through the popup, which must exist by
        // then. An empty scroller keeps the wait going.
        driver.WaitUntil([&] { return driver.Find("Rows") && !Rows().empty(); }, "the ranking");
    }

    // Returns the rows the scroller holds at present, which are far fewer than the ranking's
    // entries. Scrolling can give the same row objects to other players, so call it again after
    // each move.
    std::vector<Ref<LeaderboardItem>> Rows() {
        std::vector<Ref<LeaderboardItem>> rows;
        for (const Ref<Object>& row : Popup()->scroller->LiveRows()) rows.push_back(row->Get<LeaderboardItem>());
        return rows;
    }

    Ref<LeaderboardPopup> Popup() { return driver.Find("LeaderboardPopup")->Get<LeaderboardPopup>(); }

    // Reads the player's separate row, not the one in the scroller. The popup must be open and
    // that row filled in, since std::stoi throws on text without a number.
    int OwnRank() { return std::stoi(Popup()->currentPlayerStaticItem->position->Text()); }

    /// Each row that shows shows the mask that its player wears, or the maskless look.
    void ExpectTheRightMasks() {
        driver.WaitUntil(
            [&] {
                return std::ranges::none_of(Rows(),
                                            [](const auto& row) { return row->maskLoadingIcon->IsActiveSelf(); });
            },
            "the masks");
        const auto& ranking =
            LeaderboardsService::Find(Await(LeaderboardsService::GetLeaderboardList()), "")->RankingData;
        for (const Ref<LeaderboardItem>& row : Rows()) {
            // Places count from 1 and items from 0, so the row that reads 200 is checked against
            // items[199]. The place is read from the row itself, which makes the check hold
            // wherever the board is scrolled.
            const std::string& playerId = ranking->items.at(std::stoi(row->position->Text()) - 1).playerId;
            const auto [success, error, info] = AnswerOf<bool, const std::string&, const LeaderboardRestAPI::MaskInfo&>(
                [&](const auto& done) { Backend()->GetMaskInfo(playerId, done); });
            ASSERT_TRUE(success);
            EXPECT_EQ(row->mask->GetObject().IsActiveSelf() ? row->mask->url : "", info.maskUrl) << playerId;
            // Exactly one of the two looks may be active; both together or neither is a failure.
            EXPECT_NE(row->mask->GetObject().IsActiveSelf(), row->noMask->IsActiveSelf()) << playerId;
        }
    }
};

TEST_F(LeaderboardRoad, TwoHundredRowsScrollOnFewAndAWinClimbsThemAndTheSeason) {
    // 199 rivals and the player make 200 entries, with the player in last place until a race is
    // won.
    sandbox.SetSeed("/rules/leaderboard/rivals", "199");
    SignIn();
    driver.WaitForText("0/10");
    OpenTheCampaign();
    const LeaderboardsService::List boards = Await(LeaderboardsService::GetLeaderboardList());
    ASSERT_EQ(LeaderboardsService::Find(boards, "")->RankingData->items.size(), 200u);
    const std::size_t inSight = Rows().size();
    EXPECT_LT(inSight, 20u);
    EXPECT_EQ(OwnRank(), 200);
    EXPECT_TRUE(Popup()->currentPlayerStaticItem->GetObject().IsActiveSelf());
    ExpectTheRightMasks();

    Popup()->scrollerRect->ScrollToEnd();
    driver.Step(2);
    ExpectTheRightMasks();
    // At the end of the list the player's own row is among the live ones, so the separate row has
    // to hide. Halfway up it is out of sight again, and the separate row returns.
    EXPECT_TRUE(std::ranges::any_of(Rows(), &LeaderboardItem::IsCurrentPlayer));
    EXPECT_FALSE(Popup()->currentPlayerStaticItem->GetObject().IsActiveSelf());

    Popup()->scrollerRect->SetOffset(Popup()->scrollerRect->MaxOffset() / 2);
    driver.Step(2);
    ExpectTheRightMasks();
    EXPECT_TRUE(Popup()->currentPlayerStaticItem->GetObject().IsActiveSelf());
    Shot("LeaderboardPopup-scrolled");

    // Within two minutes the board opens again without asking. The masks of the players at the top are held back
    // until their rows have gone to those at the bottom. Each of those requests must have come before the board
    // scrolls, or the last of the held ones could be a bottom row's.
    const int asked = sandbox.CountRequests(CYCLES) + sandbox.CountRequests(RANKING);
    // The total to wait for: the requests made so far, one for each row in sight, and one more.
    // With 30 made and 12 rows in sight, that is 43.
    const int maskAsks = sandbox.CountRequests("maskInfoEndPoint") + static_cast<int>(inSight) + 1;
    driver.Tap("LeaderboardPopup/Back");
    // Set after the popup has closed and before it opens again, so the holds fall on the reopened
    // board's requests. The count is limited so that later requests, those for the bottom rows,
    // are answered at once.
    sandbox.Fail("maskInfoEndPoint", Fault::Hold().Times(static_cast<int>(inSight) + 1));
    OpenTheCampaignTile();
    driver.WaitUntil([&] { return sandbox.CountRequests("maskInfoEndPoint") >= maskAsks; }, "the top rows' masks");
    EXPECT_EQ(sandbox.CountRequests(CYCLES) + sandbox.CountRequests(RANKING), asked);
    Popup()->scrollerRect->ScrollToEnd();
    driver.Step(2);
    // Checked twice: here while the top players' answers are still held, and again after their
    // release, when a late answer must not change a row that now shows somebody else.
    ExpectTheRightMasks();
    sandbox.ClearFaults();
    driver.Wait(0.5);
    ExpectTheRightMasks();
    driver.Tap("LeaderboardPopup/Home");

    driver.TapWhenReady("PLAY NOW");
    driver.TapWhenReady("SINGLE PLAYER");
    driver.TapWhenReady("ArenaLobbyScreen/Play");
    driver.WaitUntil([] { return SimRunner::Default() && Frame().Count<sim::Bot>() == sim::RACER_COUNT; }, "the race");
    SkipIntro();
    WaitForState(sim::EGameplayState::Match);
    FinishRace(PLAYER);
    driver.TapWhenReady("CONTINUE");
    WaitForMenu();
    TandorScreenManager::BackTo<ChooseGameScreen>();
    driver.WaitForText("1/10");
    // The first finished race brings the shop's offer, once.
    driver.TapWhenReady("FirstTimeOfferPopup/Close");
    driver.WaitUntilGone("FirstTimeOfferPopup");

    // The reload keeps the screens waiting, and not the player.
    FastForward(LeaderboardsService::SECONDS_TO_RELOAD_LEADERBOARDS);
    sandbox.Fail(CYCLES, Fault::Hold());
    driver.TapWhenReady("OpenMenu");
    driver.TapWhenReady("NavMenu/LEADERBOARDS");
    driver.WaitUntil([&] { return driver.CanTap("SelectLeaderboardsScreen/Back"); }, "the way back");
    EXPECT_TRUE(driver.Find("SelectLeaderboardsScreen/Loading"));
    driver.Tap("SelectLeaderboardsScreen/Back");
    driver.WaitUntilGone("SelectLeaderboardsScreen");
    // The held request has to be released before the board is opened again, or the wait for its
    // tile could not end.
    sandbox.ClearFaults();
    OpenTheCampaign();
    // More requests than before the race show that the list was loaded anew, so the better rank
    // below comes from the backend and not from the kept ranking.
    EXPECT_GT(sandbox.CountRequests(CYCLES) + sandbox.CountRequests(RANKING), asked);
    EXPECT_LT(OwnRank(), 200);
}

}  // namespace

}  // namespace tandor::test
