#pragma once

#include <array>
#include <vector>

#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/backend/records/reward_records.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The ready pods of one rarity.
struct VexelPodCounter {
    Ref<ui::Group> canvasGroup;
    Ref<ui::Label> countText;
    Ref<BasicButton> claimButton;
};

/// A counter for each rarity, each with a button that opens one of them.
class VexelPodsToClaim : public Component {
public:
    static constexpr float EMPTY_ALPHA = 0.04f;

    /// In the order common, rare, legendary, epic.
    std::array<VexelPodCounter, 4> counters;

    Event<> OnClaimCommonPressed, OnClaimRarePressed, OnClaimLegendaryPressed, OnClaimEpicPressed;

    void Configure(const std::vector<RewardReceipt>& rewardReceipts);

    void OnButtonPressed_ClaimCommon();
    void OnButtonPressed_ClaimRare();
    void OnButtonPressed_ClaimLegendary();
    void OnButtonPressed_ClaimEpic();
};

/// The same counters, for pods to buy.
class VexelPodsToBuy : public VexelPodsToClaim {};

}  // namespace tandor
