#include "client/lobby/masks/select_avatar_mask_screen.h"

#include <algorithm>

#include "client/accounts/hide_in_ios_store_helper.h"
#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/array_extensions.h"
#include "platform/base/text.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {

void SelectAvatarMaskScreen::OnCreate() {
    BasePaginationScreen::OnCreate();
    for (const Ref<Object>& object : objectsToHideOnIOSProd) object->SetActive(HideInIOSStoreHelper::ShouldShow);
}

Task<> SelectAvatarMaskScreen::Initialize(std::shared_ptr<SelectAvatarMaskContext>) {
    _playerData = ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer();
    const int count = static_cast<int>(_playerData->playerMasks.size());
    masksCountText->SetText(ToText(count));
    InitialSetup(count);
    SetScreen();
    return {};
}

/// The chosen mask comes first the next time.
Task<> SelectAvatarMaskScreen::OnStartHide() {
    if (!_playerData || !_playerData->selectedMask) return {};

    std::vector<PlayerMask>& masks = _playerData->playerMasks;
    const auto chosen = std::ranges::find(masks, _playerData->selectedMask->maskName, &PlayerMask::maskName);
    if (chosen != masks.end()) ArrayExtensions::Swap(masks, 0, static_cast<std::size_t>(chosen - masks.begin()));
    return {};
}

void SelectAvatarMaskScreen::OnShowNextPagination() {
    BasePaginationScreen::OnShowNextPagination();
    SetScreen();
}

void SelectAvatarMaskScreen::OnShowPreviousPagination() {
    BasePaginationScreen::OnShowPreviousPagination();
    SetScreen();
}

void SelectAvatarMaskScreen::OnBuyAMaskTriggered() {
    const std::string url = ServiceLocator::Get<EnvironmentSettingsProvider>()->GetBuyMaskUrl();
    if (!url.empty()) SystemBrowser::Open(url);
}

void SelectAvatarMaskScreen::SetScreen() {
    const std::vector<PlayerMask>& masks = _playerData->playerMasks;
    auto index = static_cast<std::size_t>(GetIndexChunk().indexFrom);
    for (const auto& tile : masksUI) {
        if (index >= masks.size()) {
            tile->SetEmptyMask();
            continue;
        }
        const PlayerMask& mask = masks[index++];
        const bool isSelected = _playerData->selectedMask && _playerData->selectedMask->maskName == mask.maskName;
        tile->SetMask(mask, isSelected, {*this, &SelectAvatarMaskScreen::MaskSelected},
                      {*this, &SelectAvatarMaskScreen::MaskPreselected}, masks.size() == 1);
        tile->GetObject().name = mask.maskName;
    }
}

void SelectAvatarMaskScreen::MaskSelected(MaskSelectionMaskButton& tile, const std::string& maskName) {
    for (const auto& other : masksUI) {
        if (other->MaskName() != tile.MaskName() && !other->IsEmpty()) other->UnselectMask();
    }
    const auto mask = std::ranges::find(_playerData->playerMasks, maskName, &PlayerMask::maskName);
    if (mask != _playerData->playerMasks.end()) _playerData->SelectMask(*mask);
}

void SelectAvatarMaskScreen::MaskPreselected(const std::string& maskName) {
    for (const auto& tile : masksUI) {
        if (tile->MaskName() != maskName) tile->TogglePresselection(false);
    }
}

}  // namespace tandor
