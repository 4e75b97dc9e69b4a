#include "client/backend/player/rewards_rest_api.h"

namespace tandor {
namespace {

struct GetRewardRequest {
    std::string rewardId;
    std::string playerId;
};
BOOST_DESCRIBE_STRUCT(GetRewardRequest, (), (rewardId, playerId))

struct ClaimRewardsRequest {
    std::vector<std::string> receiptIds;
    std::string playerId;
};
BOOST_DESCRIBE_STRUCT(ClaimRewardsRequest, (), (receiptIds, playerId))

}  // namespace

Task<> RewardsRestAPI::GetRewardReceipts(std::string endpoint, std::string playerId,
                                         ReplyCallback<std::vector<RewardReceipt>> callback) {
    Log::Info("Get Reward Receipts ");
    auto reply = co_await RequestQuietly<std::vector<RewardReceipt>>(endpoint, BodyOf("playerId", playerId));
    reply.RequireData();
    reply.LogAnswer("RewardsRestAPIGetRewardReceiptsSuccess::{0}", "RewardsRestAPIGetRewardReceiptsSuccess::ERROR{0}",
                    "RewardsRestAPIGetRewardReceiptsFail::ERROR{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("Get Reward Receipts successfully done", "Get Reward Receipts NOT done,{0}"), reply.Result());
}

Task<> RewardsRestAPI::GetRewardsList(std::string endpoint, std::string playerId,
                                      ReplyCallback<std::vector<Reward>> callback) {
    Log::Info("GetRewardsList ");
    auto reply = co_await RequestQuietly<ItemList<Reward>>(endpoint, BodyOf("playerId", playerId));
    const std::vector<Reward> rewards = RequireItems(reply);
    reply.LogAnswer("RewardsRestAPI::GetRewardListSuccess::{0}", "RewardsRestAPI::GetRewardListSuccess:: ERROR : {0}",
                    "RewardsRestAPI::GetRewardListFail:: ERROR : {0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetRewardsList successfully done", "GetRewardsList NOT done...{0}"), rewards);
}

Task<> RewardsRestAPI::GetReward(std::string endpoint, std::string playerId, std::string rewardId,
                                 ReplyCallback<> callback) {
    Log::Info("GetReward ");
    auto reply = co_await RequestQuietly<Json>(endpoint, WriteJsonWithoutNulls(GetRewardRequest{rewardId, playerId}));
    reply.RequireErrorCode();
    reply.LogAnswer("RewardsRestAPI::GetRewardSuccess:: {0}", "RewardsRestAPI::GetRewardSuccess:: ERROR {0}",
                    "RewardsRestAPI::GetRewardFail:: ERROR {0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetReward successfully done", "GetReward NOT done, errorCode={1}", "unknown error{0}"));
}

Task<std::optional<std::vector<ClaimedReceipt>>> RewardsRestAPI::ClaimRewards(std::string endpoint,
                                                                              std::string playerId,
                                                                              std::vector<std::string> receiptIds) {
    Log::Info("ClaimRewards ");
    auto reply = co_await Request<std::vector<ClaimedReceipt>>(
        endpoint, WriteJsonWithoutNulls(ClaimRewardsRequest{receiptIds, playerId}));
    reply.RequireData();
    reply.LogAnswer("RewardsRestAPI::GetClaimRewardsSuccess:: {0}",
                    "RewardsRestAPI::GetClaimRewardsSuccess:: INTERNAL ERROR {0}",
                    "RewardsRestAPI::GetClaimRewardsSuccess:: HTTP ERROR {0}");
    if (!reply.Succeeded()) co_return std::nullopt;

    for (const ClaimedReceipt& receipt : *reply.data) receipt.Print();
    co_return reply.data;
}

}  // namespace tandor
