#include "client/backend/player/rewards_rest_api.h"

namespace tandor {
namespace {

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
