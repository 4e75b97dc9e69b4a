#include "client/lobby/masks/mask_selection_mask_button.h"

#include <algorithm>

#include "client/accounts/players/players_data_manager.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

std::string ShownNameOf(const PlayerMask& mask) {
    return mask.maskName == PlayersDataManager::WHITE_MASK ? "White Mask" : mask.maskName;
}

Task<> MaskSelectionMaskButton::SetMask(PlayerMask mask, bool isSelected, SelectedCallback onMaskSelected,
                                        Callback<const std::string&> onMaskPreselected, bool playerOnlyHasOneMask) {
    _maskName = mask.maskName;
    _onMaskSelected = std::move(onMaskSelected);
    _onMaskPreselected = std::move(onMaskPreselected);
    _emptyMask = _maskIsSelected = _maskIsPreselected = false;
    _confirmsWhenLoaded = isSelected || playerOnlyHasOneMask;
    caption->SetLiteralText(ShownNameOf(mask));
    SetTrigger(_restingLook = Look::Loading);

    const bool loaded = co_await maskTexture->Load(mask.maskUrl);
    co_await EndOfFrame();
    // The page may have been turned meanwhile.
    if (!IsAlive() || _emptyMask || _maskName != mask.maskName) co_return;

    _restingLook = loaded ? Look::Normal : Look::Error;
    if (loaded && _confirmsWhenLoaded)
        ConfirmMaskSelection();
    else
        TogglePresselection(_maskIsPreselected);
}

void MaskSelectionMaskButton::SetEmptyMask() {
    _emptyMask = true;
    SetTrigger(Look::Disabled);
}

void MaskSelectionMaskButton::UnselectMask() {
    _maskIsSelected = _confirmsWhenLoaded = false;
    TogglePresselection(false);
}

void MaskSelectionMaskButton::ConfirmMaskSelection() {
    if (_emptyMask || _maskIsSelected) return;

    _maskIsSelected = true;
    SetTrigger(Look::Selected);
    _onMaskSelected(*this, _maskName);
}

void MaskSelectionMaskButton::TogglePresselection(bool preselected) {
    if (_emptyMask || _maskIsSelected) return;

    _maskIsPreselected = preselected;
    SetTrigger(preselected ? Look::Highlighted : _restingLook);
}

void MaskSelectionMaskButton::OnPressMaskToPreselect() {
    TogglePresselection(!_maskIsPreselected);
    _onMaskPreselected(_maskName);
}

void MaskSelectionMaskButton::SetTrigger(Look look) {
    for (const LookPart& part : parts) part.object->SetActive(std::ranges::count(part.looks, look) > 0);
}

void MaskSelectionMaskButton::OnPointerEnter(const ui::PointerEvent& event) {
    if (ReactsToHover()) BasicButton::OnPointerEnter(event);
}

void MaskSelectionMaskButton::OnPointerExit(const ui::PointerEvent& event) {
    if (ReactsToHover()) BasicButton::OnPointerExit(event);
}

}  // namespace tandor
