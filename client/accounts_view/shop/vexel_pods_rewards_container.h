#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/backend/records/reward_records.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The kinds of things that a pod holds, as the backend names them.
struct VexelPodRewardTypes {
    static constexpr const char* STICKERS = "sft";
    static constexpr const char* GLIMS = "glims";
};

/// A sticker, whose picture is downloaded.
class RewardItemStickerUI : public Component {
public:
    Ref<ui::Image> waitingIcon, icon;
    Ref<ui::Label> rarityText, descriptionText;

    void Configure(const RewardPackage& reward, const std::string& rarity);
    Task<> GetAndSetTexture(std::string imageUrl);
};

/// A pack of GLIM$.
class RewardItemGlimUI : public Component {
public:
    Ref<ui::Label> glimsAmountText, packsAmountText;
    int glims = 0;
    int packs = 0;

    void Configure(const RewardPackage& reward);
    /// Back to no packs and no GLIM$.
    void ResetToStartingValues();
};

/// The opened pods' contents, one item each.
class VexelPodsRewardsContainer : public Component {
public:
    Template stickerTemplate, glimsTemplate;
    Ref<Object> rewardsParent;

    void ShowRewards(const std::vector<ClaimedReceipt>& claimedReceipts,
                     const std::vector<RewardReceipt>& rewardReceiptsToClaim, std::optional<VexelPodRarity> rarity);
    void CleanUp();
    void CreateRewardItem(const RewardPackage& rewardPackage, const std::string& rarity);
    static std::optional<std::string> GetRarityOfCurrentReceipt(const std::vector<RewardReceipt>& rewardReceiptsToClaim,
                                                                std::optional<VexelPodRarity> rarity,
                                                                const ClaimedReceipt& claimedReceipt);
};

}  // namespace tandor
