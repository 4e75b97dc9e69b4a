#include <gmock/gmock.h>

#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/competition/season_rest_api.h"
#include "client/backend/player/rewards_rest_api.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using Leaderboard = LeaderboardRestAPI;

class ReplyLogs : public BackendTest {
protected:
    Ref<Object> backend = Object::Create("Backend");
    Ref<LeaderboardRestAPI> leaderboards = backend->Add<LeaderboardRestAPI>();
    Ref<SeasonRestAPI> seasons = backend->Add<SeasonRestAPI>();
    Ref<RewardsRestAPI> rewards = backend->Add<RewardsRestAPI>();
};

TEST_F(ReplyLogs, ALeaderboardOrASeasonThatIsToldIsLoggedAsItCame) {
    const std::string cycles = R"({"errorCode":0,"data":[{"id":"c1","arenaId":"a"}]})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    const std::string ranking = R"({"errorCode":0,"data":{"items":[{"ranking":1,"nickName":"Ann"}]}})";
    const std::string season = R"({"errorCode":0,"data":{"id":"s1","seasonState":"published_open"}})";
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
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardCycles() ArenaID:a - Data:" + refusal), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetCampaignLeaderboards() - Data:" + cycles), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardRankings() ArenaID:a - Data:" + ranking), 1);
    EXPECT_EQ(log.Count("GetCurrentSeason response:" + season), 1);
}

TEST_F(ReplyLogs, AMaskIsLoggedAsItCameAndALostOneWithTheTransportsWords) {
    const std::string mask = R"({"errorCode":0,"data":{"maskUrl":"u","maskName":"n"}})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    server.On("/mask/p", {mask}).On("/mask/p", {refusal}).On("/mask/p", {.status = 500});

    std::vector<std::string> heard;
    const ReplyCallback<Leaderboard::MaskInfo> note{
        leaderboards, [&](bool success, const std::string&, const Leaderboard::MaskInfo& info) {
            heard.push_back((success ? "ok " : "failed ") + info.maskName);
        }};
    for (int call = 0; call < 3; ++call) Await(leaderboards->GetMaskInfo("mask/{0}", "p", note));

    EXPECT_THAT(heard, testing::ElementsAre("ok n", "failed ", "failed "));
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoSuccess::" + mask), 1);
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoSuccess::ERROR" + refusal), 1);
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoFail::ERROR"), 1);
}

TEST_F(ReplyLogs, ARewardIsLoggedAsItCame) {
    const std::string list = R"({"errorCode":0,"data":{"items":[{"id":"r1"}]}})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    server.On("/rewards", {list}).On("/rewards", {refusal});
    server.On("/reward", {R"({"errorCode":0})"}).On("/reward", {.status = 500});

    std::vector<std::string> heard;
    const ReplyCallback<std::vector<Reward>> noteList{
        rewards, [&](bool success, const std::string& message, const std::vector<Reward>& items) {
            heard.push_back(Format("{0} {1} {2}", success, message, items.size()));
        }};
    const ReplyCallback<> note{rewards, [&](bool success, const std::string& message) {
                                   heard.push_back(Format("{0} {1}", success, message));
                               }};
    for (int call = 0; call < 2; ++call) Await(rewards->GetRewardsList("rewards", "p", noteList));
    for (int call = 0; call < 2; ++call) Await(rewards->GetReward("reward", "p", "r1", note));

    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], "True GetRewardsList successfully done 1");
    EXPECT_EQ(heard[1], "False GetRewardsList NOT done..." + refusal + " 0");
    EXPECT_EQ(heard[2], "True GetReward successfully done");
    EXPECT_EQ(heard[3], "False unknown errorHTTP/1.1 500 Scripted");
    EXPECT_EQ(log.Count("RewardsRestAPI::GetRewardListSuccess::" + list), 1);
    EXPECT_EQ(log.Count("RewardsRestAPI::GetRewardListSuccess:: ERROR : " + refusal), 1);
    EXPECT_EQ(log.Count(R"(RewardsRestAPI::GetRewardSuccess:: {"errorCode":0})"), 1);
    EXPECT_EQ(log.Count("RewardsRestAPI::GetRewardFail:: ERROR HTTP/1.1 500 Scripted"), 1);
    EXPECT_EQ(server.Requests().back().body, R"({"rewardId":"r1","playerId":"p"})");
}

}  // namespace
}  // namespace tandor::test
