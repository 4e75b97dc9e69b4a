/*
 * Runs one card, which is reused for different racers or left as an empty slot. Configuring it
 * picks one of two faces, starts the loads for the picture and the race model's still, and resets
 * the selection. Presses and hovers only reveal the buttons, and the choice itself goes to the
 * owner through callbacks with the racer's id. Loads can outlast the racer they were started for,
 * so a late result is checked against the current one.
 */
#include "client/lobby/racers/drivon_card_ui.h"

#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/content/racers/drivon_data.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/lobby/racers/details/drivon_traits_popup.h"
#include "client/lobby/racers/player_data_provider.h"
#include "client/lobby/racers/racer_emblems.h"
#include "client/lobby/racers/racer_portrait.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

/// The player's own record of the racer, which knows its parts and whether they are on the device.
std::shared_ptr<DrivonWrapper> WrapperOf(const BotData& racer) {
    const auto player = PlayerDataProvider::Get();
    if (!player) return nullptr;
    for (const auto& wrapper : player->drivonDataList) {
        // Compares addresses, not ids, so a copy of the racer's data finds no wrapper and the card
        // goes without a still.
        if (wrapper->botData.get() == &racer) return std::dynamic_pointer_cast<DrivonWrapper>(wrapper);
    }
    return nullptr;
}

}  // namespace

void DrivonCardUI::ConfigureDrivonCard(std::shared_ptr<BotData> drivon, IdCallback onDrivonSelected,
                                       IdCallback onCardPressed, bool isMobile) {
    // Set before LoadPicture starts, since that compares its racer with this field.
    _botData = drivon;
    _onDrivonSelected = std::move(onDrivonSelected);
    _onCardPressed = std::move(onCardPressed);
    _isMobile = isMobile;

    SetInteractable(true);
    selectButton->SetInteractable(true);
    // Clears the marks of the previous racer. The owner marks the chosen card afterwards.
    ToggleCardSelected(false);
    placeholder->SetActive(false);

    const bool isNft = std::dynamic_pointer_cast<DrivonData>(drivon) != nullptr;
    drivonLayout->SetActive(isNft);
    pimLayout->SetActive(!isNft);
    loadingPanel->SetActive(isNft);
    // Also outdates a still that is being made for the previous racer, so that it cannot appear on
    // this card.
    racerPortrait->Clear();
    if (!isNft) {
        pimRacerPortrait->ShowDefault();
        return pimCardStatsUI->Initialize(*drivon);
    }

    caption->SetLiteralText(drivon->name);
    drivonCardStatsUI->Initialize(*drivon);
    factionImage->sprite = FactionLogoOf(*drivon);
    drivonTypeImage->sprite = TypeIconOf(*drivon);
    LoadPicture(drivon);
    if (const auto wrapper = WrapperOf(*drivon)) racerPortrait->Show(wrapper);
}

void DrivonCardUI::ConfigureAsPlaceholder() {
    _botData = nullptr;
    racerPortrait->Clear();
    SetInteractable(false);
    ToggleCardSelected(false);
    drivonLayout->SetActive(false);
    pimLayout->SetActive(false);
    placeholder->SetActive(true);
}

Task<> DrivonCardUI::LoadPicture(std::shared_ptr<BotData> drivon) {
    errorLoadingObject->SetActive(false);
    const bool loaded = co_await botImage->Load(drivon->imageUri);
    // While the picture loaded, the card may have been destroyed, given another racer or emptied.
    // The panels then belong to someone else's load.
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
    // The racer already chosen cannot be picked again, though its details stay within reach.
    selectButton->SetInteractable(!_isSelected);
}

void DrivonCardUI::OnPressed() {
    // On mobile the owner gets the press and reveals the buttons, which lets it close those of the
    // other cards. Elsewhere hovering does this within the card.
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
