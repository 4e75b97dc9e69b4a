#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/reward_records.h"
#include "client/backend/transport/reply_callback.h"
#include "platform/base/task.h"

namespace tandor {

/// The backend's operations on the pods that the player has won. `BEServicesManager` answers them, and is registered as
/// this too, for the views that only open pods.
class RewardsBackend {
public:
    virtual ~RewardsBackend() = default;

    /// On success, replaces `RewardReceipts`.
    virtual void UpdateRewardReceipts(ReplyCallback<std::vector<RewardReceipt>> callback = {}) = 0;
    virtual Task<> UpdateReceipts() = 0;
    /// None after a failure.
    virtual Task<std::optional<std::vector<ClaimedReceipt>>> ClaimRewards(
        const std::vector<std::string>& receiptIds) = 0;
    /// The rewards that the player has been given.
    virtual void GetRewardsList(ReplyCallback<std::vector<Reward>> callback) = 0;
    virtual void GetReward(const std::string& rewardId, ReplyCallback<> callback) = 0;
};

}  // namespace tandor
