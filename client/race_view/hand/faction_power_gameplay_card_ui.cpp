#include "client/race_view/hand/faction_power_gameplay_card_ui.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/kit/theme.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"

namespace tandor {

void FactionPowerGameplayCardUI::Init() {
    RaceDispatcher().On<sim::EventToggleFactionActivePower>().Subscribe(
        *this, &FactionPowerGameplayCardUI::OnToggleFactionActivePower);
    _assignedPlayer = PlayersRefContainer::MainPlayerRef();
}

void FactionPowerGameplayCardUI::PopulateCardData(const CompoundCardData& spec) {
    if (AssignedCard()) return;
    GameplayCardUI::PopulateCardData(spec);
    boffStunHitsUIManager->Initialize(_assignedPlayer, spec.Card.FactionType == sim::EFactionTypes::Boff, true);
}

Color FactionPowerGameplayCardUI::TypeColor() const {
    return theme::Amber;
}

void FactionPowerGameplayCardUI::UpdateCardFromPulsePips(int availablePulsePips) {
    if (!_powerIsUnderCooldown) GameplayCardUI::UpdateCardFromPulsePips(availablePulsePips);
}

void FactionPowerGameplayCardUI::OnToggleFactionActivePower(const sim::EventToggleFactionActivePower& event) {
    if (event.factionPowerBot.PlayerId != _assignedPlayer) return;
    _powerIsUnderCooldown = !event.enabled;
    if (_powerIsUnderCooldown)
        DisableCard();
    else
        UpdateCardFromPulsePips(event.factionPowerBot.Pulses.CurrentValue.AsInt());
}

void FactionPowerGameplayCardUI::PlayCard() {
    if (!CanPlay()) return;
    SimRunner::SendCommand(PlayersRefContainer::MainPlayerRef(),
                           sim::PlayFactionPowerCommand{AssignedCard()->Card.IntId});
    ServiceLocator::Get<AudioManager>()->PlayPickCard();
}

}  // namespace tandor
