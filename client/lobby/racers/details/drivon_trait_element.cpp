/*
 * Fills the detail view of one racer: the faction's look, the name, the race results, the
 * statistics and the picture. ConfigureBotData sets everything but the picture at once and starts
 * LoadPicture without waiting for it. The view can therefore be given another racer while an
 * earlier picture is still loading, and _wantedImageUri tells the two loads apart.
 */
#include "client/lobby/racers/details/drivon_trait_element.h"

#include <cmath>

#include "client/content/balancing_manager.h"
#include "client/content/racers/drivon_data.h"
#include "client/lobby/racers/racer_emblems.h"

namespace tandor {
namespace {

// Gives a dash when the card database or the faction's power card is not there.
std::string PowerCostOf(sim::EFactionTypes faction) {
    const sim::CardDatabase* cards = ServiceLocator::Get<BalancingManager>()->GetCardDatabase();
    const sim::CardData* power = cards ? cards->GetCardData(faction, sim::ELogicCardTypes::FactionPower) : nullptr;
    return power ? ToText(int{power->PulseCost}) : "-";
}

}  // namespace

void DrivonTraitElement::ConfigureBotData(const BotData& data) {
    SetBackground(data.FactionType());
    _factionImage->sprite = FactionLogoOf(data);
    drivonType->sprite = TypeIconOf(data);

    // Only a DrivonData has a series and race results. For other bots the name stands alone and
    // the performance panel is hidden.
    const auto* drivon = dynamic_cast<const DrivonData*>(&data);
    drivonName->SetLiteralText(drivon ? data.name + " - " + drivon->series : data.name);
    performancePanel->SetActive(drivon != nullptr);
    if (drivon) ShowPerformance(*drivon);

    drivonStatisticsPanel->ConfigureStatisticsPanel(data);
    LoadPicture(data.imageUri);
}

// Switches each entry on or off, so the look of the previous racer goes away. A faction without an
// entry leaves them all hidden.
void DrivonTraitElement::SetBackground(sim::EFactionTypes faction) {
    for (const FactionElementToggle& entry : backgrounds) {
        const bool shows = entry.type == faction;
        entry.background->SetActive(shows);
        entry.factionCard->SetActive(shows);
        if (shows) entry.pulsePipCost->SetText(PowerCostOf(faction));
    }
}

void DrivonTraitElement::ShowPerformance(const DrivonData& drivon) {
    performanceRaces->SetText(ToText(drivon.TotalRaces));
    performanceWins->SetText(ToText(drivon.TotalRaceWins));
    performanceKO->SetText(ToText(drivon.KOs));
    // The factor 100.0 keeps the division from being cut to whole numbers: 2 wins in 3 races give
    // 66.7, rounded to 67%. No races give a dash instead of a division by zero.
    performanceAvarage->SetText(
        drivon.TotalRaces > 0 ? Format("{0}%", std::lround(100.0 * drivon.TotalRaceWins / drivon.TotalRaces)) : "-");
}

Task<> DrivonTraitElement::LoadPicture(std::string imageUri) {
    _wantedImageUri = imageUri;
    loading->SetActive(true);
    errorPanel->SetActive(false);
    const bool loaded = co_await drivonImage->Load(imageUri);
    // If the view has turned from racer A to B, A's late answer stops here and the loading cover
    // stays up for B. IsAlive is asked first because the fields are gone with the object.
    if (!IsAlive() || _wantedImageUri != imageUri) co_return;

    loading->SetActive(false);
    errorPanel->SetActive(!loaded);
}

}  // namespace tandor
