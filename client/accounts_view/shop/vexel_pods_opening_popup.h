#pragma once

#include <memory>
#include <string>

#include "client/accounts_view/shop/opening_pop_up_animation_handler.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

struct VexelPodsOpeningPopupContext {
    VexelPodRarity Rarity = VexelPodRarity::Common;
    /// May be empty.
    std::string Receipt;
    /// A pod of a kind that the shop sells, which opens with the plus look.
    bool IsBoughtVexelPod = false;
    /// Right after a purchase in the shop.
    bool IsPaymentFlow = false;
};

/// A pod before it opens. Opening it hands over to the rewards popup, which claims it; closing leaves it unopened.
class VexelPodsOpeningPopup : public UIScreen<VexelPodsOpeningPopupContext> {
public:
    static constexpr const char* RARITY_PARAMETER = "Rarity";
    static constexpr const char* IS_PLUS_PARAMETER = "IsPlus";

    Ref<BasicButton> backButton, openNowButton;
    Ref<Animator> iconAnimator;
    Ref<ui::Label> subTitle;
    Ref<OpeningPopUpAnimationHandler> animationHandler;

    void Configure(VexelPodRarity rarity);
    void OnCloseButtonHit();
    void OnOpenNowButtonHit();
    void ShowRewards();

protected:
    Task<> Initialize(std::shared_ptr<VexelPodsOpeningPopupContext> context) override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<VexelPodsOpeningPopupContext> _context;
};

void BuildLayout(VexelPodsOpeningPopup& popup);

}  // namespace tandor
