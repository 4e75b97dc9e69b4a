/*
 * Declares the reward calls in two styles: three finish with an empty task and report through a
 * callback, while claiming returns its result to whoever awaits it. Arguments are taken by value
 * because the coroutines still need them after suspending.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/reward_records.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Lists the player's loot pods and rewards, and opens pods.
class RewardsRestAPI : public BaseRestAPI {
public:
    Task<> GetRewardReceipts(std::string endpoint, std::string playerId,
                             ReplyCallback<std::vector<RewardReceipt>> callback);
    Task<> GetRewardsList(std::string endpoint, std::string playerId, ReplyCallback<std::vector<Reward>> callback);
    // The callback carries no reward, only the outcome and its message.
    Task<> GetReward(std::string endpoint, std::string playerId, std::string rewardId, ReplyCallback<> callback);

    /// None after any failure.
    Task<std::optional<std::vector<ClaimedReceipt>>> ClaimRewards(std::string endpoint, std::string playerId,
                                                                  std::vector<std::string> receiptIds);

    // The readers work on a finished exchange and need no instance, so a reply can be interpreted
    // without making a call.
    static void ReadRewardReceipts(const Exchange& exchange, const ReplyCallback<std::vector<RewardReceipt>>& callback);
    static void ReadRewardsList(const Exchange& exchange, const ReplyCallback<std::vector<Reward>>& callback);
    static void ReadReward(const Exchange& exchange, const ReplyCallback<>& callback);
    static std::optional<std::vector<ClaimedReceipt>> ReadClaimRewards(const Exchange& exchange);
};

}  // namespace tandor
