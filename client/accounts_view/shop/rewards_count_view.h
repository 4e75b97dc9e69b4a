#pragma once

#include <string>
#include <vector>

#include "client/backend/records/reward_records.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// How many things the opened pods held, and of which kinds.
class RewardsCountView : public Component {
public:
    Ref<ui::Label> title, glimPacksCount, nftsCount, stickersCount, lfgPartsCount;

    void Initialize(const std::vector<ClaimedReceipt>& claimedReceipts);
    /// Counts the packages of exactly that type, in that case.
    static int GetCountRewards(const std::vector<ClaimedReceipt>& claimedReceipts, const std::string& itemType);
};

}  // namespace tandor
