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
    ReadRewardReceipts(co_await CallAPIQuietly(BodyOf("playerId", playerId), endpoint, POST), callback);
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
    reply.RequireData();
    reply.LogAnswer("RewardsRestAPIGetRewardReceiptsSuccess::{0}", "RewardsRestAPIGetRewardReceiptsSuccess::ERROR{0}",
                    "RewardsRestAPIGetRewardReceiptsFail::ERROR{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("Get Reward Receipts successfully done", "Get Reward Receipts NOT done,{0}"), reply.Result());
}

std::optional<std::vector<ClaimedReceipt>> RewardsRestAPI::ReadClaimRewards(const Exchange& exchange) {
    auto reply = BackendReply<std::vector<ClaimedReceipt>>::Read(exchange);
    reply.RequireData();
    reply.LogAnswer("RewardsRestAPI::GetClaimRewardsSuccess:: {0}",
                    "RewardsRestAPI::GetClaimRewardsSuccess:: INTERNAL ERROR {0}",
                    "RewardsRestAPI::GetClaimRewardsSuccess:: HTTP ERROR {0}");
    if (!reply.Succeeded()) return std::nullopt;

    for (const ClaimedReceipt& receipt : *reply.data) receipt.Print();
    return reply.data;
}

}  // namespace tandor
