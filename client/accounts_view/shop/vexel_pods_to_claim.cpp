/*
 * Turns a list of receipts into four counters and passes their button presses on. Configure counts
 * the ready receipts of each rarity and wires each button to a handler, which logs the press and
 * raises the event its owner listens to; nothing is claimed or opened here.
 */
#include "client/accounts_view/shop/vexel_pods_to_claim.h"

#include <algorithm>

#include "client/accounts/store/vexel_pod_type_tools.h"
#include "platform/base/log.h"

namespace tandor {

void VexelPodsToClaim::Configure(const std::vector<RewardReceipt>& rewardReceipts) {
    using Handler = void (VexelPodsToClaim::*)();
    // One index serves as the place in this table, the VexelPodRarity value and the place in
    // counters, so the three orders must change together.
    constexpr std::array<Handler, 4> HANDLERS = {
        &VexelPodsToClaim::OnButtonPressed_ClaimCommon, &VexelPodsToClaim::OnButtonPressed_ClaimRare,
        &VexelPodsToClaim::OnButtonPressed_ClaimLegendary, &VexelPodsToClaim::OnButtonPressed_ClaimEpic};

    for (int index = 0; index < 4; ++index) {
        const std::string word = VexelPodTypeTools::VexelPodTypeToString(static_cast<VexelPodRarity>(index));
        const auto count = std::ranges::count_if(rewardReceipts, [&](const RewardReceipt& receipt) {
            return receipt.receiptState == VexelPodTypeTools::READY_TO_CLAIM_STATE && receipt.supplyPodRarity == word;
        });
        VexelPodCounter& counter = counters[index];
        counter.countText->SetLiteralText(std::to_string(count));
        // Two ready rare receipts and one that is not ready give the text 2, alpha 1 and a live
        // button; a rarity with none shows 0 at alpha 0.04 with its button off.
        counter.canvasGroup->alpha = count > 0 ? 1 : EMPTY_ALPHA;
        // Configure runs again on refreshes, so the old handler goes first; otherwise one press
        // would raise its event several times.
        counter.claimButton->Clicked.Clear();
        counter.claimButton->Clicked.Subscribe(*this, HANDLERS[index]);
        counter.claimButton->SetInteractable(count > 0);
    }
}

void VexelPodsToClaim::OnButtonPressed_ClaimCommon() {
    Log::Info("ClaimCommon");
    OnClaimCommonPressed.Raise();
}

void VexelPodsToClaim::OnButtonPressed_ClaimRare() {
    Log::Info("ClaimRare");
    OnClaimRarePressed.Raise();
}

void VexelPodsToClaim::OnButtonPressed_ClaimLegendary() {
    Log::Info("ClaimLegendary");
    OnClaimLegendaryPressed.Raise();
}

void VexelPodsToClaim::OnButtonPressed_ClaimEpic() {
    Log::Info("ClaimEpIC");
    OnClaimEpicPressed.Raise();
}

}  // namespace tandor
