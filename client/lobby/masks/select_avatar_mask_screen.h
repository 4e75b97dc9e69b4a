#pragma once

#include "client/lobby/masks/mask_selection_mask_button.h"
#include "client/screens/widgets/base_pagination_screen.h"

namespace tandor {

/// A `SelectAvatarMaskScreen` needs to be told nothing.
struct SelectAvatarMaskContext {};

/// Where the player picks the mask that others see.
class SelectAvatarMaskScreen : public BasePaginationScreen<SelectAvatarMaskContext> {
public:
    /// One for each slot of a page.
    std::vector<Ref<MaskSelectionMaskButton>> masksUI;
    Ref<ui::Label> masksCountText;
    std::vector<Ref<Object>> objectsToHideOnIOSProd;

    void OnShowNextPagination() override;
    void OnShowPreviousPagination() override;
    void OnBuyAMaskTriggered();

protected:
    void OnCreate() override;
    Task<> Initialize(std::shared_ptr<SelectAvatarMaskContext> context) override;
    Task<> OnStartHide() override;

private:
    void SetScreen();
    void MaskSelected(MaskSelectionMaskButton& tile, const std::string& maskName);
    void MaskPreselected(const std::string& maskName);

    std::shared_ptr<PlayerData> _playerData;
};

void BuildLayout(SelectAvatarMaskScreen& screen);

}  // namespace tandor
