/*
 * Fills the rewards list with an item for each displayable package of the claimed receipts.
 * ShowRewards empties the list, finds each receipt's rarity word and hands the packages to
 * CreateRewardItem, which picks the template by reward type. A sticker has its texts at once and
 * its picture when the download ends, while a glim item adds up what it is given.
 */
#include "client/accounts_view/shop/vexel_pods_rewards_container.h"

#include <algorithm>

#include "client/accounts/store/vexel_pod_type_tools.h"
#include "client/content/avatars/avatar_download_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace tandor {

void RewardItemStickerUI::Configure(const RewardPackage& reward, const std::string& rarity) {
    rarityText->SetLiteralText(rarity);
    rarityText->color = VexelPodDatabaseSettings::GetColorByRarity(rarity);
    descriptionText->SetLiteralText(reward.itemName);
    waitingIcon->SetActive(true);
    icon->SetActive(false);
    // Not awaited: Configure doesn't wait for the picture, and the waiting icon stands in for it.
    GetAndSetTexture(reward.imageUrl);
}

Task<> RewardItemStickerUI::GetAndSetTexture(std::string imageUrl) {
    const auto result = co_await AvatarDownloadManager::GetTexture(imageUrl);
    // CleanUp may have destroyed this item during the download, so its fields must not be touched
    // before this check.
    if (!IsAlive()) co_return;
    if (!result.Success) {
        Log::Info("The sticker's picture could not be downloaded from {0}", imageUrl);
        // The waiting icon stays in place of the missing picture.
        co_return;
    }
    icon->sprite = ui::Sprite::FromTexture(result.Texture);
    waitingIcon->SetActive(false);
    icon->SetActive(true);
}

void RewardItemGlimUI::Configure(const RewardPackage& reward) {
    // Adds to the totals instead of replacing them: calls with 50 and 30 show 2 packs and 80
    // glims. ShowRewards makes a new item for each package, so there each item counts one pack.
    packs += 1;
    glims += reward.amount;
    packsAmountText->SetLiteralText(std::to_string(packs));
    glimsAmountText->SetLiteralText(std::to_string(glims));
}

void RewardItemGlimUI::ResetToStartingValues() {
    glims = 0;
    packs = 0;
    packsAmountText->SetLiteralText("0");
    glimsAmountText->SetLiteralText("0");
}

void VexelPodsRewardsContainer::ShowRewards(const std::vector<ClaimedReceipt>& claimedReceipts,
                                            const std::vector<RewardReceipt>& rewardReceiptsToClaim,
                                            std::optional<VexelPodRarity> rarity) {
    CleanUp();
    for (const ClaimedReceipt& claimed : claimedReceipts) {
        // An unknown rarity becomes an empty word, and the rewards are still shown.
        const std::string word = GetRarityOfCurrentReceipt(rewardReceiptsToClaim, rarity, claimed).value_or("");
        for (const RewardPackage& package : claimed.rewardPackage) CreateRewardItem(package, word);
    }
}

void VexelPodsRewardsContainer::CleanUp() {
    rewardsParent->DestroyChildren();
}

void VexelPodsRewardsContainer::CreateRewardItem(const RewardPackage& rewardPackage, const std::string& rarity) {
    // The type constants are in lower case, so "SFT" and "sft" both give a sticker. An unknown
    // type is logged and skipped, and the loop goes on.
    const std::string type = ToLower(rewardPackage.rewardType);
    if (type == VexelPodRewardTypes::STICKERS) {
        rewardsParent->AddChild("Sticker", stickerTemplate)
            ->Get<RewardItemStickerUI>()
            ->Configure(rewardPackage, rarity);
    } else if (type == VexelPodRewardTypes::GLIMS) {
        rewardsParent->AddChild("Glims", glimsTemplate)->Get<RewardItemGlimUI>()->Configure(rewardPackage);
    } else {
        Log::Error("[VexelPodsRewardsContainer] Can't display reward '" + type + "'...");
    }
}

std::optional<std::string> VexelPodsRewardsContainer::GetRarityOfCurrentReceipt(
    const std::vector<RewardReceipt>& rewardReceiptsToClaim, std::optional<VexelPodRarity> rarity,
    const ClaimedReceipt& claimedReceipt) {
    // A given rarity holds for all the receipts; the list is searched by receipt id only without
    // one.
    if (rarity) return VexelPodTypeTools::VexelPodTypeToString(*rarity);
    const auto found = std::ranges::find(rewardReceiptsToClaim, claimedReceipt.receiptId, &RewardReceipt::id);
    return found == rewardReceiptsToClaim.end() ? std::nullopt : std::optional(found->supplyPodRarity);
}

}  // namespace tandor
