/*
 * Formats an opened pod and its items as one text and logs it with a single call.
 */
#include "client/backend/records/reward_records.h"

#include "platform/base/log.h"

namespace tandor {

void ClaimedReceipt::Print() const {
    std::string text = Format(
        "Id: {0}\nRewardState: {1}\nTandorUserId: {2}\nPlayerId: {3}\nSupplyPodId: {4}\nReceiptId: {5}\nCreatedAt: "
        "{6}\n",
        id, rewardState, tandorUserId, playerId, supplyPodId, receiptId, createdAt);
    if (!rewardPackage.empty()) text += "RewardPackage:\n";
    for (const RewardPackage& item : rewardPackage) {
        text += Format("\tRewardPackage Id: {0}\n\tRewardType: {1}\n\tAmount: {2}\n", item.id, item.rewardType,
                       item.amount);
    }
    // Passed as an argument rather than as the format, so a brace in an id is not read as a
    // placeholder.
    Log::Info("{0}", text);
}

}  // namespace tandor
