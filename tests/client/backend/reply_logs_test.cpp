/*
 * Checks the log lines that the backend services write for replies that are granted, refused by an
 * errorCode in the body, or lost in transport. The leaderboard, season and reward tests send
 * requests to the scripted server, and some also collect what the callbacks hear. The last test
 * skips the server and hands ready-made exchanges and responses to the static Read functions.
 * Searches mostly use the exact reply body, so a change of wording or body shows up as a wrong
 * count.
 */
#include <gmock/gmock.h>

#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/competition/season_rest_api.h"
#include "client/backend/general/utility_rest_api.h"
#include "client/backend/player/auth_rest_api.h"
#include "client/backend/player/rewards_rest_api.h"
#include "client/backend/racing/arena_rest_api.h"
#include "client/backend/racing/matchmaking_rest_api.h"
#include "client/backend/racing/race_rest_api.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using Leaderboard = LeaderboardRestAPI;

class ReplyLogs : public BackendTest {
protected:
    // The components below are added to this object while the fixture is built, so it must stay
    // the first member.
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
    // Queued on one path, these are used in turn: success for the first call, refusal for the
    // second.
    server.On("/cycles", {cycles}).On("/cycles", {refusal});
    server.On("/campaign", {cycles});
    // The path holds c1 because the last argument of the call fills {0}.
    server.On("/ranking/c1/", {ranking});
    server.On("/season", {season});

    EXPECT_TRUE(Await(leaderboards->GetLeaderboardCycles("cycles", "a")).Success);
    EXPECT_FALSE(Await(leaderboards->GetLeaderboardCycles("cycles", "a")).Success);
    EXPECT_TRUE(Await(leaderboards->GetCampaignLeaderboards("campaign")).Success);
    EXPECT_TRUE(Await(leaderboards->GetLeaderboardRankings("ranking/{0}", "p", "a", "c1")).Success);
    EXPECT_TRUE(Await(seasons->GetCurrentSeason("season")).Success);

    // Granted and refused cycles share one prefix that names the arena; the campaign line carries
    // the same body without an arena.
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardCycles() ArenaID:a - Data:" + cycles), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardCycles() ArenaID:a - Data:" + refusal), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetCampaignLeaderboards() - Data:" + cycles), 1);
    EXPECT_EQ(log.Count("[LeaderboardRestAPI] GetLeaderboardRankings() ArenaID:a - Data:" + ranking), 1);
    EXPECT_EQ(log.Count("GetCurrentSeason response:" + season), 1);
}

TEST_F(ReplyLogs, AMaskIsLoggedAsItCameAndALostOneWithTheTransportsWords) {
    const std::string mask = R"({"errorCode":0,"data":{"maskUrl":"u","maskName":"n"}})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    // Three replies for the three calls of the loop below: granted, refused, lost.
    server.On("/mask/p", {mask}).On("/mask/p", {refusal}).On("/mask/p", {.status = 500});

    std::vector<std::string> heard;
    // The callback is tied to leaderboards and notes the mask's name. That name is blank when a
    // call fails, hence the expected "failed " with nothing behind it.
    const ReplyCallback<Leaderboard::MaskInfo> note{
        leaderboards, [&](bool success, const std::string&, const Leaderboard::MaskInfo& info) {
            heard.push_back((success ? "ok " : "failed ") + info.maskName);
        }};
    for (int call = 0; call < 3; ++call) Await(leaderboards->GetMaskInfo("mask/{0}", "p", note));

    EXPECT_THAT(heard, testing::ElementsAre("ok n", "failed ", "failed "));
    EXPECT_EQ(log.Count("LeaderboardRestAPIGetMaskInfoSuccess::" + mask), 1);
    // An errorCode comes through a working transport, so it is written by the Success side with
    // ERROR and the whole body. The status 500 goes to the Fail side.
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
    // The refusal's body is part of the message that the caller hears, and the list is empty.
    EXPECT_EQ(heard[1], "False GetRewardsList NOT done..." + refusal + " 0");
    EXPECT_EQ(heard[2], "True GetReward successfully done");
    // Here the message ends with the transport's status line instead of a body, set straight after
    // "unknown error" without a space.
    EXPECT_EQ(heard[3], "False unknown errorHTTP/1.1 500 Scripted");
    EXPECT_EQ(log.Count("RewardsRestAPI::GetRewardListSuccess::" + list), 1);
    EXPECT_EQ(log.Count("RewardsRestAPI::GetRewardListSuccess:: ERROR : " + refusal), 1);
    EXPECT_EQ(log.Count(R"(RewardsRestAPI::GetRewardSuccess:: {"errorCode":0})"), 1);
    EXPECT_EQ(log.Count("RewardsRestAPI::GetRewardFail:: ERROR HTTP/1.1 500 Scripted"), 1);
    // The last request is the second GetReward; both ids travel in its body, the reward's first.
    EXPECT_EQ(server.Requests().back().body, R"({"rewardId":"r1","playerId":"p"})");
}

TEST_F(ReplyLogs, TheRacesTheArenasTheTicketAndTheSignInAreLoggedAsTheyCame) {
    const std::string race = R"({"errorCode":0,"data":{"id":"r1","status":"in_progress"}})";
    const std::string refusal = R"({"errorCode":7,"description":"no"})";
    const std::string arenas = R"({"errorCode":0,"data":[{"itemId":"arena_01"}]})";
    const std::string account = R"({"errorCode":0,"data":{"tandorUserId":"u1","walletAddress":"w1"}})";
    // An Exchange is filled with the transport's success, its words and the body. This one failed
    // with words and no body; those made by came succeeded and bring a body.
    const BaseRestAPI::Exchange lost{false, "HTTP/1.1 500 Scripted", ""};
    const auto came = [](const std::string& body) { return BaseRestAPI::Exchange{true, "", body}; };

    // The results are dropped: these calls are made for their log lines, and each line searched
    // for below must occur once.
    RaceRestAPI::ReadRace(came(race));
    RaceRestAPI::ReadRace(came(refusal));
    RaceRestAPI::ReadActiveRace(came(refusal));
    RaceRestAPI::ReadActiveRace(lost);
    RaceRestAPI::ReadJoinRace(came(R"({"errorCode":0})"));
    RaceRestAPI::ReadJoinRace(came(refusal));
    RaceRestAPI::ReadJoinRace(lost);
    RaceRestAPI::ReadSubmitRaceResult(came(R"({"errorCode":0})"));
    RaceRestAPI::ReadSubmitRaceResult(came(refusal));
    RaceRestAPI::ReadSubmitRaceResult(lost);
    RaceRestAPI::ReadQuitRace(came(R"({"errorCode":0,"data":"gone"})"));
    RaceRestAPI::ReadQuitRace(came(refusal));
    RaceRestAPI::ReadQuitRace(lost);
    EXPECT_EQ(log.Count("GetRace success: " + race), 1);
    EXPECT_EQ(log.Count("Failed to get race " + refusal), 1);
    // A refusal of the active race is logged as OK, since that line goes by the transport and not
    // by the errorCode.
    EXPECT_EQ(log.Count("GetActiveRace() OK: " + refusal), 1);
    EXPECT_EQ(log.Count("GetActiveRace() Failed:  HTTP/1.1 500 Scripted"), 1);
    EXPECT_EQ(log.Count(R"(JoinRace: {"errorCode":0})"), 1);
    EXPECT_EQ(log.Count("JoinRace Failed: " + refusal), 1);
    EXPECT_EQ(log.Count("JoinRaceFail: HTTP/1.1 500 Scripted"), 1);
    // Success is logged here without the body, unlike for joining and quitting.
    EXPECT_EQ(log.Count("SubmitRaceResult() Success"), 1);
    // Refused and lost results share a prefix, so the tail tells them apart: the body for one, the
    // status line for the other.
    EXPECT_EQ(log.Count("SubmitRaceResult failed: " + refusal), 1);
    EXPECT_EQ(log.Count("SubmitRaceResult failed: HTTP/1.1 500 Scripted"), 1);
    EXPECT_EQ(log.Count(R"(QuitRace successfully done: {"errorCode":0,"data":"gone"})"), 1);
    EXPECT_EQ(log.Count("QuitRace NOT done: " + refusal), 1);
    EXPECT_EQ(log.Count("QuitRace fail: HTTP/1.1 500 Scripted"), 1);

    EXPECT_TRUE(ArenaRestAPI::ReadArenaConfig(came(arenas)).Success);
    EXPECT_FALSE(ArenaRestAPI::ReadArenaConfig(lost).Success);
    EXPECT_EQ(log.Count("Get Arena Config successfully done: " + arenas), 1);
    EXPECT_EQ(log.Count("GetArenaConfig::GetArenasConfigAccessFailCallback: HTTP/1.1 500 Scripted"), 1);
    ArenaRestAPI::ReadPlayerArenasAccess(lost);
    EXPECT_EQ(log.Count("GetPlayerArenasAccessFailCallback: HTTP/1.1 500 Scripted"), 1);

    const std::string window = R"({"errorCode":0,"data":{"startTime":1,"endTime":2}})";
    const std::string wallet = R"({"errorCode":0,"data":{"walletAddress":"w"}})";
    UtilityRestAPI::ReadAlphaTestWindow(came(window));
    UtilityRestAPI::ReadAlphaTestWindow(lost);
    UtilityRestAPI::ReadTreasuryWallet(came(wallet));
    EXPECT_EQ(log.Count("Alpha Test Window successfully done: " + window), 1);
    EXPECT_EQ(log.Count("Alpha Test Window: network error HTTP/1.1 500 Scripted"), 1);
    EXPECT_EQ(log.Count("Get Treasury Wallet successfully done: " + wallet), 1);

    // The refusal came through the transport, so it is logged on the success path and marked there
    // as an error.
    MatchmakingRestAPI::ReadStartMatchmaking(came(refusal), {});
    EXPECT_EQ(log.Count("[MatchmakingRestAPI]:StartMatchmakingSuccess > Error: " + refusal), 1);

    // The session rides in a header, which no line shows.
    const HttpResponse signedIn{
        .outcome = HttpOutcome::Success, .headers = {{"set-cookie", "session=s3cret; Path=/"}}, .body = account};
    EXPECT_TRUE(AuthRestAPI::ReadSignIn(signedIn, LoginService::Firebase).Success);
    EXPECT_FALSE(
        AuthRestAPI::ReadSignIn({.outcome = HttpOutcome::Success, .body = refusal}, LoginService::Firebase).Success);
    EXPECT_FALSE(AuthRestAPI::ReadPlayerLogin({.outcome = HttpOutcome::Success, .body = refusal}).Success);
    EXPECT_EQ(log.Count("SignIn response SUCCESS: " + account), 1);
    // The line tells whether a session came, not its value; the refused sign-in adds no second
    // True.
    EXPECT_EQ(log.Count("session token received: True"), 1);
    // Sign-in and player login word their refusals differently, so each search finds one line
    // although both got the same body.
    EXPECT_EQ(log.Count("errorCode = 7 - " + refusal), 1);
    EXPECT_EQ(log.Count("Player Login ERROR - Code=7 " + refusal), 1);
    // The bare value is searched for, so a line that logged the whole header would be caught too.
    EXPECT_EQ(log.Count("s3cret"), 0);
}

}  // namespace
}  // namespace tandor::test
