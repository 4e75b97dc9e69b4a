#pragma once

#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Counts the pods that wait to be opened, and leads to them.
class TopVexelPodBarUI : public Component {
public:
    Ref<ui::Label> viewButtonCaptionText, viewButtonCountText;
    Ref<ui::Graphic> viewButtonCountBackgroundImage;
    Ref<ui::Button> viewButton;
    Color pinkColor, darkGreyColor, lightGreyColor;
    Ref<Object> tooltip, mainText, refreshButton, waitingIcon;

    void Show();
    /// Stops following the pods until the next `Show`.
    void Hide();

    /// Enabling loads the pods, and the button comes on if there are any.
    void ToggleViewButton(bool enable);
    void LoadVexelPodsFromServer();
    void SetPodsAmount(int amount);
    void EnableViewButton() { SetViewButtonLook(true); }
    void DisableViewButton() { SetViewButtonLook(false); }
    void ShowTooltip() { tooltip->SetActive(true); }
    void HideTooltip() { tooltip->SetActive(false); }

    void OnRefreshButtonPressed();
    void OnButtonPressed_ViewButton();
    void OnViewButtonHoverEnter();
    void OnViewButtonHoverExit() { HideTooltip(); }
    void OnMouseHover_VexelText() { OfferRefresh(true); }
    void OnMouseExit_VexelText() { OfferRefresh(false); }

protected:
    void OnCreate() override;

private:
    void OnRewardReceiptsUpdated();
    void SetViewButtonLook(bool enabled);
    void OfferRefresh(bool offer);

    bool _hasPods = false;
};

void BuildLayout(TopVexelPodBarUI& pods);

}  // namespace tandor
