/*
 * Posts the reward calls and reads their replies. The listing calls and the single reward report
 * through a callback, while claiming gives its result back from the task. Each coroutine builds a
 * body, awaits the exchange and passes it to a static reader, which settles whether the reply is
 * good enough, logs it and only then answers.
 */
#include "client/backend/player/rewards_rest_api.h"

namespace tandor {
namespace {

struct GetRewardRequest {
    std::string rewardId;
    std::string playerId;
};
// Reflection sees only the members listed here, so a new field has to be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(GetRewardRequest, (), (rewardId, playerId))

struct ClaimRewardsRequest {
    std::vector<std::string> receiptIds;
    std::string playerId;
};
BOOST_DESCRIBE_STRUCT(ClaimRewardsRequest, (), (receiptIds, playerId))

}  // namespace

// The callback is taken by value so that it lives in the coroutine's frame until the reply is
// there to be read.
Task<> RewardsRestAPI::GetRewardReceipts(std::string endpoint, std::string playerId,
                                         ReplyCallback<std::vector<RewardReceipt>> callback) {
    Log::Info("Get Reward Receipts ");
    ReadRewardReceipts(co_await CallAPIQuietly(BodyOf("playerId", playerId), endpoint, POST), callback);
}

Task<> RewardsRestAPI::GetRewardsList(std::string endpoint, std::string playerId,
                                      ReplyCallback<std::vector<Reward>> callback) {
    Log::Info("GetRewardsList ");
    ReadRewardsList(co_await CallAPIQuietly(BodyOf("playerId", playerId), endpoint, POST), callback);
}

Task<> RewardsRestAPI::GetReward(std::string endpoint, std::string playerId, std::string rewardId,
                                 ReplyCallback<> callback) {
    Log::Info("GetReward ");
    // The request is filled by position, rewardId first, which is the reverse of this method's
    // parameters. Both are strings, so swapping them would still compile.
    ReadReward(co_await CallAPIQuietly(WriteJsonWithoutNulls(GetRewardRequest{rewardId, playerId}), endpoint, POST),
               callback);
}

Task<std::optional<std::vector<ClaimedReceipt>>> RewardsRestAPI::ClaimRewards(std::string endpoint,
                                                                              std::string playerId,
                                                                              std::vector<std::string> receiptIds) {
    Log::Info("ClaimRewards ");
    co_return ReadClaimRewards(
        co_await CallAPIAsync(WriteJsonWithoutNulls(ClaimRewardsRequest{receiptIds, playerId}), endpoint, POST));
}

void RewardsRestAPI::ReadRewardReceipts(const Exchange& exchange,
                                        const ReplyCallback<std::vector<RewardReceipt>>& callback) {
    auto reply = BackendReply<std::vector<RewardReceipt>>::Read(exchange);
    // Comes before the log and the answer, so that a reply without its list is settled as a
    // failure before either looks at the outcome.
    reply.RequireData();
    reply.LogAnswer("RewardsRestAPIGetRewardReceiptsSuccess::{0}", "RewardsRestAPIGetRewardReceiptsSuccess::ERROR{0}",
                    "RewardsRestAPIGetRewardReceiptsFail::ERROR{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("Get Reward Receipts successfully done", "Get Reward Receipts NOT done,{0}"), reply.Result());
}

void RewardsRestAPI::ReadRewardsList(const Exchange& exchange, const ReplyCallback<std::vector<Reward>>& callback) {
    auto reply = BackendReply<ItemList<Reward>>::Read(exchange);
    // This list comes wrapped in an ItemList, whereas the receipts above are the data itself. The
    // items are taken out before the reply's outcome is logged and answered.
    const std::vector<Reward> rewards = RequireItems(reply);
    // A reward holds nothing secret.
    reply.LogReply("RewardsRestAPI::GetRewardListSuccess::{0}", "RewardsRestAPI::GetRewardListSuccess:: ERROR : {0}",
                   "RewardsRestAPI::GetRewardListFail:: ERROR : {0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetRewardsList successfully done", "GetRewardsList NOT done...{0}"), rewards);
}

void RewardsRestAPI::ReadReward(const Exchange& exchange, const ReplyCallback<>& callback) {
    auto reply = BackendReply<Json>::Read(exchange);
    // The data is parsed as plain Json and never handed on: the callback learns only the outcome
    // and a message.
    reply.RequireErrorCode();
    reply.LogReply("RewardsRestAPI::GetRewardSuccess:: {0}", "RewardsRestAPI::GetRewardSuccess:: ERROR {0}",
                   "RewardsRestAPI::GetRewardFail:: ERROR {0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetReward successfully done", "GetReward NOT done, errorCode={1}", "unknown error{0}"));
}

std::optional<std::vector<ClaimedReceipt>> RewardsRestAPI::ReadClaimRewards(const Exchange& exchange) {
    auto reply = BackendReply<std::vector<ClaimedReceipt>>::Read(exchange);
    reply.RequireData();
    reply.LogAnswer("RewardsRestAPI::GetClaimRewardsSuccess:: {0}",
                    "RewardsRestAPI::GetClaimRewardsSuccess:: INTERNAL ERROR {0}",
                    "RewardsRestAPI::GetClaimRewardsSuccess:: HTTP ERROR {0}");
    // A failure gives none rather than an empty list, and its reason goes to the log alone.
    if (!reply.Succeeded()) return std::nullopt;

    // Dereferences data without a test of its own. That relies on RequireData having run before
    // Succeeded was asked.
    for (const ClaimedReceipt& receipt : *reply.data) receipt.Print();
    return reply.data;
}

}  // namespace tandor
