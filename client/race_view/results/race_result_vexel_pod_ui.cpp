/*
 * Polls the backend for the pod of a won race. The loading text shows meanwhile; a pod replaces it
 * with its rarity and icon, and running out of tries hides the panel.
 */
#include "client/race_view/results/race_result_vexel_pod_ui.h"

#include "client/app/databases/vexel_pod_database_settings.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/race_backend.h"

namespace tandor {

Task<bool> RaceResultVexelPodUI::StartPoolingServerForRaceRewardPackage() {
    SetActive(true);
    loadingText->SetActive(true);
    rewardGo->SetActive(false);

    for (int tries = 0; tries < MaxTriesCount; ++tries) {
        // Waits before each request, the first included, so even a pod that is ready appears after
        // one delay.
        co_await TandorAwaiter::DelayAsync(1);
        if (!IsAlive()) co_return false;

        const auto response = co_await ServiceLocator::Get<RaceBackend>()->GetRaceById();
        const auto& package = response.Data.rewardPackage;
        // A failed request, a missing package and an empty receipt id all mean "not yet" and use
        // up one of the five tries.
        if (!response.Success || !package || package->receiptId.empty()) continue;
        Configure(*package);
        co_return true;
    }
    Hide();
    co_return false;
}

void RaceResultVexelPodUI::Configure(const RaceData::RaceRewardPackage& rewardPackage) {
    const std::string& rarity = rewardPackage.supplyPodRarity;
    loadingText->SetActive(false);
    rewardGo->SetActive(true);
    raritytext->SetLiteralText(rarity);
    raritytext->color = VexelPodDatabaseSettings::GetColorByRarity(rarity);
    podIcon->sprite = VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(rarity);
    parent->SetActive(true);
}

}  // namespace tandor
