/*
 * Runs the faction power's card, which is played by its own command and then stays in the hand.
 * The simulation's toggle event starts and ends the cooldown, and pulse updates are ignored in
 * between. The toggle events and the Boff hit markers both follow one player, whom a spectator's
 * camera can change.
 */
#include "client/race_view/hand/faction_power_gameplay_card_ui.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/kit/theme.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/spectator/spectated_camera.h"
#include "client/race_view/spectator/spectator_camera_controller.h"

namespace tandor {

// The hand sets the card up again whenever a spectator's racer has a power, and it goes on following the same one.
void FactionPowerGameplayCardUI::Init() {
    RaceDispatcher().On<sim::EventToggleFactionActivePower>().Subscribe(
        *this, &FactionPowerGameplayCardUI::OnToggleFactionActivePower);
    _isSpectator = ServiceLocator::ContainsInstanceOf<SpectateService>();
    if (_isSpectator) {
        if (const auto camera = SpectatedCamera())
            camera->EvtChangeBotCameraView.Subscribe(*this, &FactionPowerGameplayCardUI::OnSpectatorChangedTarget);
        else
            Log::Warning("[FactionPowerGameplayCardUI]::Init()::The spectator's view does not exist yet");
    }
    if (!_assignedPlayer.IsValid())
        _assignedPlayer =
            _isSpectator ? PlayersRefContainer::SpectatorInitialPlayerRef : PlayersRefContainer::MainPlayerRef();
}

void FactionPowerGameplayCardUI::PopulateCardData(const CompoundCardData& spec) {
    if (AssignedCard()) {
        if (!_isSpectator) return;
        // The base class ignores a new card while the old one is live, so a watched racer's power
        // is freed before the next is shown.
        FreeCard();
        SetActive(true);
    }
    GameplayCardUI::PopulateCardData(spec);
    // The markers are switched on just for a Boff power, and count the hits this player lands, not
    // those taken.
    boffStunHitsUIManager->Initialize(_assignedPlayer, spec.Card.FactionType == sim::EFactionTypes::Boff, true);
}

Color FactionPowerGameplayCardUI::TypeColor() const {
    return theme::Amber;
}

void FactionPowerGameplayCardUI::UpdateCardFromPulsePips(int availablePulsePips) {
    // Without this check, gaining pulses would light the card up in the middle of its cooldown.
    if (!_powerIsUnderCooldown) GameplayCardUI::UpdateCardFromPulsePips(availablePulsePips);
}

void FactionPowerGameplayCardUI::OnToggleFactionActivePower(const sim::EventToggleFactionActivePower& event) {
    if (event.factionPowerBot.PlayerId != _assignedPlayer) return;
    // Set before the update below, which would otherwise still be refused when the power comes
    // back.
    _powerIsUnderCooldown = !event.enabled;
    if (_powerIsUnderCooldown)
        DisableCard();
    else
        UpdateCardFromPulsePips(event.factionPowerBot.Pulses.CurrentValue.AsInt());
}

void FactionPowerGameplayCardUI::OnSpectatorChangedTarget(sim::PlayerSlot player, BotView&) {
    _assignedPlayer = player;
    // The markers keep a player of their own, so both have to change together.
    boffStunHitsUIManager->SpectatorChangeTargetPlayer(player);
}

void FactionPowerGameplayCardUI::PlayCard() {
    if (_isSpectator || !CanPlay()) return;
    // The command names the power by its definition and carries no target. The card is not marked
    // as used; it greys when the simulation reports the cooldown.
    SimRunner::SendCommand(PlayersRefContainer::MainPlayerRef(),
                           sim::PlayFactionPowerCommand{AssignedCard()->Card.IntId});
    ServiceLocator::Get<AudioManager>()->PlayPickCard();
}

}  // namespace tandor
