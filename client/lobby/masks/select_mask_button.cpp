#include "client/lobby/masks/select_mask_button.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/lobby/masks/select_avatar_mask_screen.h"
#include "client/lobby/racers/player_data_provider.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/log.h"

namespace tandor {

void SelectMaskButton::OnStart() {
    ServiceLocator::Get<PlayersDataManager>()->PlayerIsUsingWhiteMask.Subscribe(*this,
                                                                                &SelectMaskButton::CheckMaskToAdd);
    BasicButton::OnStart();
}

void SelectMaskButton::OnEnable() {
    BasicButton::OnEnable();
    CheckMaskToAdd();
}

void SelectMaskButton::OpenMaskSelectionScreen() {
    if (CustodialWalletServicesManager::CustodialWallet()->PlayfabId().empty())
        return Log::Error(
            "[SelectMaskButton] Can't open SelectAvatarMaskScreen, "
            "CustodialWalletServicesManager.CustodialWallet.PlayfabId == null");
    TandorScreenManager::Open<SelectAvatarMaskScreen>(SelectAvatarMaskContext{});
}

void SelectMaskButton::CheckMaskToAdd() {
    const auto player = PlayerDataProvider::Get();
    if (!player) {
        Log::Error("[SelectMaskButton] PlayerData == null");
        masksDownloadingLayout->SetActive(true);
        noMaskLayout->SetActive(false);
        return;
    }
    if (player->selectedMask) OnMaskSelected(*player->selectedMask);
    player->MaskChanged.Unsubscribe(*this);
    player->MaskChanged.Subscribe(*this, &SelectMaskButton::OnMaskSelected);
}

Task<> SelectMaskButton::ShowMask(PlayerMask mask) {
    caption->SetLiteralText(ShownNameOf(mask));
    masksDownloadingLayout->SetActive(true);
    const bool loaded = co_await selectedMaskImage->Load(mask.maskUrl);
    if (!IsAlive()) co_return;

    masksDownloadingLayout->SetActive(false);
    noMaskLayout->SetActive(!loaded);
}

}  // namespace tandor
