#include "client/lobby/racers/drivon_card_ui.h"

#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/content/racers/drivon_data.h"
#include "client/lobby/racers/details/drivon_traits_popup.h"
#include "client/lobby/racers/racer_emblems.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void DrivonCardUI::ConfigureDrivonCard(std::shared_ptr<BotData> drivon, IdCallback onDrivonSelected,
                                       IdCallback onCardPressed, bool isMobile) {
    _botData = drivon;
    _onDrivonSelected = std::move(onDrivonSelected);
    _onCardPressed = std::move(onCardPressed);
    _isMobile = isMobile;

    SetInteractable(true);
    selectButton->SetInteractable(true);
    ToggleCardSelected(false);
    placeholder->SetActive(false);

    const bool isNft = std::dynamic_pointer_cast<DrivonData>(drivon) != nullptr;
    drivonLayout->SetActive(isNft);
    pimLayout->SetActive(!isNft);
    loadingPanel->SetActive(isNft);
    if (!isNft) return pimCardStatsUI->Initialize(*drivon);

    caption->SetLiteralText(drivon->name);
    drivonCardStatsUI->Initialize(*drivon);
    factionImage->sprite = FactionLogoOf(*drivon);
    drivonTypeImage->sprite = TypeIconOf(*drivon);
    LoadPicture(drivon);
}

void DrivonCardUI::ConfigureAsPlaceholder() {
    _botData = nullptr;
    SetInteractable(false);
    ToggleCardSelected(false);
    drivonLayout->SetActive(false);
    pimLayout->SetActive(false);
    placeholder->SetActive(true);
}

Task<> DrivonCardUI::LoadPicture(std::shared_ptr<BotData> drivon) {
    errorLoadingObject->SetActive(false);
    const bool loaded = co_await botImage->Load(drivon->imageUri);
    if (!IsAlive() || _botData != drivon) co_return;

    loadingPanel->SetActive(false);
    errorLoadingObject->SetActive(!loaded);
}

void DrivonCardUI::ToggleCardSelected(bool selected) {
    _isSelected = selected;
    preselectedLayout->SetActive(false);
    for (const Ref<Object>& layout : SelectedLayouts) layout->SetActive(selected);
}

void DrivonCardUI::ToggleCardPreselected(bool preselected) {
    preselectedLayout->SetActive(preselected);
    selectButton->SetInteractable(!_isSelected);
}

void DrivonCardUI::OnPressed() {
    if (Interactable() && _isMobile) ActionExtenstionHelpers::TryInvoke(_onCardPressed, ID());
}

void DrivonCardUI::OnHoverEnter() {
    if (Interactable() && !_isMobile) ToggleCardPreselected(true);
}

void DrivonCardUI::OnHoverExit() {
    if (Interactable() && !_isMobile) preselectedLayout->SetActive(false);
}

void DrivonCardUI::OnSelectCard() {
    ActionExtenstionHelpers::TryInvoke(_onDrivonSelected, ID());
}

void DrivonCardUI::OnShowStats() {
    preselectedLayout->SetActive(false);
    TandorScreenManager::Open<DrivonTraitsPopup>(DrivonTraitsPopupContext{_botData});
}

}  // namespace tandor
