/*
 * Fills one panel with a racer's scores and the traits of its parts. The scores are written for
 * every racer, whereas the six trait rows are filled only when the data is a DrivonData.
 */
#include "client/lobby/racers/details/drivon_traits_statistics_panel.h"

#include "client/content/racers/drivon_constants.h"
#include "client/content/racers/drivon_data.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

void SetRareAndType(const DrivonTraitsStatisticsPanel::RarityAndType& row, const DrivonPart& part) {
    row.rarity->SetText(std::string(DrivonConstants::GetRarity(part.TraitMaterial)));
    row.type->SetLiteralText(part.TraitType);
}

}  // namespace

void DrivonTraitsStatisticsPanel::ConfigureStatisticsPanel(const BotData& data) {
    stats->Initialize(data);

    // The pointer form of the cast gives null for another kind of racer instead of throwing, and
    // that hides the rows.
    const auto* drivon = dynamic_cast<const DrivonData*>(&data);
    traitsPanel->SetActive(drivon != nullptr);
    if (!drivon) return;

    SetRareAndType(face, drivon->face);
    SetRareAndType(top_body, drivon->top_body);
    SetRareAndType(bottom_body, drivon->bottom_body);
    SetRareAndType(shoulders, drivon->shoulders);
    SetRareAndType(arms, drivon->arms);
    SetRareAndType(legs, drivon->legs);
}

}  // namespace tandor
