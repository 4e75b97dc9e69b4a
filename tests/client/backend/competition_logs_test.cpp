/*
 * Checks that the competition services write the backend's replies to the log word for word,
 * granted or refused. Replies are scripted on a test server, the components send their requests to
 * it, and the log is then searched for the exact body. A call can fail by an errorCode in the body
 * or by the transport, and the mask test tells these apart.
 */
#include <gmock/gmock.h>

#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/competition/season_rest_api.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using Leaderboard = LeaderboardRestAPI;

class CompetitionLogs : public BackendTest {
protected:
    // The object has to be declared before its components, since members are initialised in the
    // order of their declaration.
    Ref<Object> backend = Object::Create("Backend");
    Ref<LeaderboardRestAPI> leaderboards = backend->Add<LeaderboardRestAPI>();
    Ref<SeasonRestAPI> seasons = backend->Add<SeasonRestAPI>();
};

TEST_F(CompetitionLogs, ALeaderboardOrASeasonThatIsToldIsLoggedAsItCame) {
    const std::string cycles = R"({"errorCode":0,"data":[{"id":"c1","arenaId":"a"}]})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    const std::string ranking = R"({"errorCode":0,"data":{"items":[{"ranking":1,"nickName":"Ann"}]}})";
    const std::string season = R"({"errorCode":0,"data":{"id":"s1","seasonState":"published_open"}})";
    // Replies to one path are given out in the order they were added: the first call succeeds, the
    // second is refused.
    server.On("/cycles", {cycles}).On("/cycles", {refusal});
    server.On("/campaign", {cycles});
    server.On("/ranking/c1/", {ranking});
    server.On("/season", {season});

    EXPECT_TRUE(Await(leaderboards->GetLeaderboardCycles("cycles", "a")).Success);
    EXPECT_FALSE(Await(leaderboards->GetLeaderboardCycles("cycles", "a")).Success);
    EXPECT_TRUE(Await(leaderboards->GetCampaignLeaderboards("campaign")).Success);
    EXPECT_TRUE(Await(leaderboards->GetLeaderboardRankings("ranking/{0}", "p", "a", "c1")).Success);
    EXPECT_TRUE(Await(seasons->GetCurrentSeason("season")).Success);

    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardCycles() ArenaID:a - Data:" + cycles), 1);
    // A refusal is logged with the same prefix as a success, so the body has to tell them apart.
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardCycles() ArenaID:a - Data:" + refusal), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetCampaignLeaderboards() - Data:" + cycles), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardRankings() ArenaID:a - Data:" + ranking), 1);
    EXPECT_EQ(log.Count("GetCurrentSeason response:" + season), 1);
}

TEST_F(CompetitionLogs, AMaskIsLoggedAsItCameAndALostOneWithTheTransportsWords) {
    const std::string mask = R"({"errorCode":0,"data":{"maskUrl":"u","maskName":"n"}})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    server.On("/mask/p", {mask}).On("/mask/p", {refusal}).On("/mask/p", {.status = 500});

    std::vector<std::string> heard;
    const ReplyCallback<Leaderboard::MaskInfo> note{
        leaderboards, [&](bool success, const std::string&, const Leaderboard::MaskInfo& info) {
            heard.push_back((success ? "ok " : "failed ") + info.maskName);
        }};
    for (int call = 0; call < 3; ++call) Await(leaderboards->GetMaskInfo("mask/{0}", "p", note));

    // A failed call hands over an info without a name, hence nothing after "failed ".
    EXPECT_THAT(heard, testing::ElementsAre("ok n", "failed ", "failed "));
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoSuccess::" + mask), 1);
    // The refusal arrived over a working connection, so it is logged on the Success side with
    // ERROR; the status 500 takes the Fail line.
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoSuccess::ERROR" + refusal), 1);
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoFail::ERROR"), 1);
}

}  // namespace
}  // namespace tandor::test
