/*
 * Writes a racer's four scores as text and scales their bars by the balancing. The slots of
 * `scores`, the widgets in `stats` and the numeric value of AttributeType must all keep the same
 * order.
 */
#include "client/lobby/racers/drivon_card_stats_ui.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "platform/base/text.h"

namespace tandor {

void DrivonCardStatsUI::Initialize(const BotData& botData) {
    const std::array scores{botData.MaxSpeedScore, botData.AccelerationScore, botData.DurabilityScore,
                            botData.WillpowerScore};
    for (std::size_t index = 0; index < stats.size(); ++index) {
        // Half full is what stays if there is no balancing, or no row for this attribute.
        stats[index].bar->fillAmount = 0.5f;
        stats[index].barText->SetText(ToText(scores[index]));
    }

    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    if (!balancing) return;

    for (const ScoresToStats& row : balancing->DrivonAttributesConfig.ScoresToStatsList) {
        const auto index = static_cast<std::size_t>(row.AttributeType);
        const auto best = static_cast<int>(row.stats.size());
        // `at` also guards the unchecked `scores[index]` below.
        const Stat& stat = stats.at(index);
        // The best score is the length of the list: a score of 30 with 40 entries fills 0.75 and
        // reads "/40". An empty list gives 0 instead of a division by zero.
        stat.bar->fillAmount = best > 0 ? Clamp01(static_cast<float>(scores[index]) / static_cast<float>(best)) : 0;
        stat.maxValueText->SetText(Format("/{0}", best));
    }
}

}  // namespace tandor
