/*
 * Checks how records read from backend JSON answer when a value is odd or absent, how runs are
 * looked up by arena, and how long the receiver for the web page's answers lives. Records are
 * built by ReadJson or by hand and asked through their getters. Receivers are objects in the
 * scene, so one that removes itself is gone after the next Step().
 */
#include <gmock/gmock.h>

#include "client/app/time/time_service.h"
#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/host/web_gl_response_receiver.h"
#include "client/backend/records/player_profile_data.h"
#include "client/backend/records/tournaments_data.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using BackendRecords = ClientTest;

TEST_F(BackendRecords, ACycleIsOpenFromItsStartUntilItsEndAndFinishedOnlyAfterIt) {
    using Cycle = LeaderboardRestAPI::Cycle;
    // Here start and end are distances in seconds from now. A cycle is open while start <= now <
    // end and finished once now > end, so the second of its end belongs to neither state.
    const struct {
        std::int64_t start, end;
        bool open, finished;
    } cycles[] = {
        {0, 1, true, false},    // opens at its start
        {1, 2, false, false},   // not before
        {-1, 0, false, false},  // closed at its end, but not yet finished
        {-2, -1, false, true},
    };
    // The cases are measured from one second, so they are asked again should the clock move on meanwhile.
    for (const auto& [start, end, open, finished] : cycles) {
        std::int64_t now = 0;
        bool isOpen = false, isFinished = false;
        do {
            now = TimeService::NowLong();
            const Cycle cycle{.startTime = now + start, .endTime = now + end};
            isOpen = cycle.IsCurrentlyOpened();
            isFinished = cycle.IsFinished();
        } while (now != TimeService::NowLong());
        EXPECT_EQ(isOpen, open) << start << " to " << end;
        EXPECT_EQ(isFinished, finished) << start << " to " << end;
    }
}

TEST_F(BackendRecords, AnArenaFallsBackForAmountsAndRulesThatItLacks) {
    // The amount is text under GLIMS. A negative one is kept, while 0, a word and null give the
    // default of 50.
    const std::pair<const char*, int> fees[] = {
        {R"({"GLIMS":"120"})", 120},
        {R"({"GLIMS":"-5"})", -5},
        {R"({"GLIMS":"0"})", 50},
        {R"({"GLIMS":"abc"})", 50},
        {"null", 50},
    };
    for (const auto& [fee, expected] : fees) {
        EXPECT_EQ(ReadJson<ArenaCatalog>(std::string(R"({"entry_fee":)") + fee + "}").GetEntryFee(), expected) << fee;
    }

    auto arena =
        ReadJson<ArenaCatalog>(R"({"race_win_reward":{"GLIMS":"25"},"tournament_win_reward":{"GLIMS":"100"}})");
    EXPECT_EQ(arena.GetTournamentWinReward(), 25);
    // Nothing in the JSON sets a waiting time, so the default of 30 applies.
    EXPECT_EQ(arena.GetMathcmakingWaitingTimeBeforeSpinUpGhost(), 30);
    // Absent rules give 8 and 3, and the two reads leave one log line between them.
    EXPECT_EQ(arena.GetTournamentRules().w, 8);
    EXPECT_EQ(arena.GetTournamentRules().l, 3);
    EXPECT_EQ(log.Count("tournament_rules is null"), 1);
}

TEST_F(BackendRecords, AnArenasGettersGiveTheFieldsOfTheBackendsKeys) {
    const auto arena = ReadJson<ArenaCatalog>(
        R"({"itemId":"a","displayName":"Name","description":"Text","game_mode":"PvP","track_id":"t","matchmakingQueue":"q"})");
    // The six values differ, so a getter that read the wrong key would change the joined text.
    EXPECT_EQ(arena.ArenaId() + arena.ArenaName() + arena.ArenaDescription() + arena.GameMode() + arena.GetTrackID() +
                  arena.MatchmakingQueue(),
              "aNameTextPvPtq");
}

TEST_F(BackendRecords, LookingUpAnArenaLeavesARunThatANewOneDoesNotOverwrite) {
    TournamentsData runs;
    // Looking up an unknown arena creates a run and stores it; the caller and the map then share
    // the same pointer.
    const auto missing = runs.GetTournamentByArenaId("a");
    EXPECT_EQ(runs.TournamentDatasDict().at("a"), missing);

    // The new run takes over the entry instead of being written into the old one: missing keeps
    // its arena "a" and its blank id, which join to "a".
    runs.AddOrUpdate({.id = "t1"}, "a");
    EXPECT_EQ(runs.GetTournamentByArenaId("a")->id, "t1");
    EXPECT_EQ(missing->arenaId + missing->id, "a");
}

TEST_F(BackendRecords, ARatingIsAnythingThatReadsAsANumber) {
    const auto profile = ReadJson<PlayerProfileData>(R"({"mmr":{"a":1200,"b":7.6,"c":"31","d":[],"e":1e300}})");
    std::vector<std::optional<int>> ratings;
    for (const char* arena : {"a", "b", "c", "d", "e", "f"}) ratings.push_back(profile.TryGetMMRForArena(arena));
    // 7.6 is rounded to 8, the text "31" is parsed, and 1e300 is cut to INT_MAX. The list under d
    // and the absent f give no rating.
    EXPECT_THAT(ratings, testing::ElementsAre(1200, 8, 31, std::nullopt, INT_MAX, std::nullopt));
}

TEST_F(BackendRecords, AReceiverThatIsToHearOnceGoesEvenWhenItsCallbackThrows) {
    AllowLoggedException("heard no");
    const auto fail = WebGLResponseReceiver::ResultCallback::Unowned(
        [](bool, const std::string& data) { throw std::runtime_error("heard " + data); });
    std::string onceName, lastingName;
    const auto once = WebGLResponseReceiver::Create(onceName, fail, true);
    const auto lasting = WebGLResponseReceiver::Create(lastingName, fail, false);
    EXPECT_NE(onceName, lastingName);
    EXPECT_EQ(onceName.size(), 36u);
    EXPECT_EQ(lasting->GetObject().name, lastingName);

    once->OnFail("no");
    lasting->OnSuccess("no");
    Step();
    // Both callbacks threw and were logged; the throw did not keep the receiver made with true
    // from going.
    EXPECT_EQ(log.Count("heard no"), 2);
    EXPECT_FALSE(once);
    EXPECT_TRUE(lasting);
}

TEST_F(BackendRecords, AReceiverHandsOnEachAnswerOfThePageWithoutLoggingIt) {
    std::vector<std::string> heard;
    const auto note = WebGLResponseReceiver::ResultCallback::Unowned(
        [&heard](bool success, const std::string& data) { heard.push_back((success ? "yes " : "no ") + data); });

    // Made without a callback, it hears nothing, and goes after the first answer all the same.
    const auto bare = WebGLResponseReceiver::Create(true);
    bare->OnSuccess("signature-1");
    Step();
    EXPECT_FALSE(bare);
    EXPECT_EQ(log.Count("data received"), 1);

    const auto lasting = WebGLResponseReceiver::Create(false);
    lasting->Init(note);
    EXPECT_EQ(log.Count("WebGLResponseReceiver created: " + lasting->GetObject().name), 1);
    lasting->OnSuccess("signature-2");
    lasting->OnFail("session-3");
    lasting->OnSuccess("signature-4");
    Step();
    EXPECT_TRUE(lasting);
    EXPECT_THAT(heard, testing::ElementsAre("yes signature-2", "no session-3", "yes signature-4"));
    // One answer to the bare receiver and three to the lasting one.
    EXPECT_EQ(log.Count("data received"), 4);
    // The word "signature" is part of three of the four answers, so one search covers them.
    for (const char* data : {"signature", "session-3"}) EXPECT_EQ(log.Count(data), 0) << data;
}

}  // namespace
}  // namespace tandor::test
