/*
 * Keeps a lobby button in step with the player's chosen racer. Enabling it resets the layouts and,
 * if racers are offered, starts a wait for the player's record. From then on DrivonChanged drives
 * the caption and picture. The loading, picture and error layouts take turns according to how the
 * load ends.
 */
#include "client/lobby/racers/select_drivon_button.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/lobby/racers/player_data_provider.h"
#include "client/lobby/racers/select_drivon_screen.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void SelectDrivonButton::OnEnable() {
    BasicButton::OnEnable();

    // Read before SetInteractable, whose override combines the request with this flag.
    _isOffered = RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled;
    SetInteractable(_isOffered);
    comingSoonLayout->SetActive(!_isOffered);
    if (buttonTooltip) buttonTooltip->SetActive(false);
    editButton->SetActive(_isOffered);
    downloadingLayout->SetActive(_isOffered);
    errorLayout->SetActive(false);
    drivonLayout->SetActive(false);
    if (_isOffered) FollowSelection();
}

void SelectDrivonButton::OpenDrivonScreen() {
    // Without a signed-in player there is no record for the screen to show.
    if (CustodialWalletServicesManager::CustodialWallet()->PlayfabId().empty()) return;
    TandorScreenManager::Open<SelectDrivonScreen>(SelectDrivonContext{.IsOpenedFromArena = isOnArena});
}

Task<> SelectDrivonButton::FollowSelection() {
    // The record can appear long after the button, so this looks again each frame until it does or
    // the button is destroyed.
    while (!PlayerDataProvider::Get()) {
        co_await NextFrame();
        if (!IsAlive()) co_return;
    }

    const auto player = PlayerDataProvider::Get();
    // With no racer to load, the loading layout would otherwise stay up.
    if (!player->HasDrivon()) {
        downloadingLayout->SetActive(false);
        drivonLayout->SetActive(true);
    }
    // Enabling the button again comes through here again. Removing the old subscription first
    // keeps it to one call per change.
    player->DrivonChanged.Unsubscribe(*this);
    player->DrivonChanged.Subscribe(*this, &SelectDrivonButton::OnDrivonChanged);
    // The event reports only later changes, so the present choice is applied by hand.
    OnDrivonChanged(player->selectedDrivon);
}

void SelectDrivonButton::OnDrivonChanged(std::shared_ptr<BotWrapper> racer) {
    if (!racer) return;
    caption->SetLiteralText(racer->botData->name);
    UpdateIcon(racer->botData->imageUri);
}

Task<> SelectDrivonButton::UpdateIcon(std::string imageUri) {
    downloadingLayout->SetActive(true);
    const bool loaded = co_await drivonImage->Load(std::move(imageUri));
    if (!IsAlive()) co_return;

    downloadingLayout->SetActive(false);
    drivonLayout->SetActive(loaded);
    errorLayout->SetActive(!loaded);
}

}  // namespace tandor
