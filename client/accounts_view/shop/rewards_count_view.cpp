/*
 * Sums up the opened receipts in a title and four counters. The title counts packages of every
 * type, while the sticker and GLIM$ counters take only packages of their own type.
 */
#include "client/accounts_view/shop/rewards_count_view.h"

#include "client/accounts_view/shop/vexel_pods_rewards_container.h"
#include "platform/base/text.h"

namespace tandor {

void RewardsCountView::Initialize(const std::vector<ClaimedReceipt>& claimedReceipts) {
    std::size_t total = 0;
    for (const ClaimedReceipt& receipt : claimedReceipts) total += receipt.rewardPackage.size();
    // Two receipts with three and two packages give "You unlocked 5 items!", and a single package
    // gives "1 item".
    title->SetLiteralText(Format("You unlocked {0} item{1}!", total, total >= 2 ? "s" : ""));
    // This counter and the next are fixed at zero, whatever the receipts hold.
    nftsCount->SetLiteralText("0");
    lfgPartsCount->SetLiteralText("0");
    stickersCount->SetLiteralText(std::to_string(GetCountRewards(claimedReceipts, VexelPodRewardTypes::STICKERS)));
    glimPacksCount->SetLiteralText(std::to_string(GetCountRewards(claimedReceipts, VexelPodRewardTypes::GLIMS)));
}

int RewardsCountView::GetCountRewards(const std::vector<ClaimedReceipt>& claimedReceipts, const std::string& itemType) {
    int count = 0;
    for (const ClaimedReceipt& receipt : claimedReceipts) {
        for (const RewardPackage& package : receipt.rewardPackage) count += package.rewardType == itemType ? 1 : 0;
    }
    return count;
}

}  // namespace tandor
