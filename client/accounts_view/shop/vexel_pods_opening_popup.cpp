/*
 * Shows one pod waiting to be opened, and leads either to closing the screen or to the rewards
 * popup. Initialize stores the context that the later steps read, so it must run before a button
 * or the animation calls back. Pressing the open button only starts the animation; when that
 * reports its end, ShowRewards passes the receipt on for claiming.
 */
#include "client/accounts_view/shop/vexel_pods_opening_popup.h"

#include "client/accounts_view/shop/vexel_pods_rewards_popup.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

/// The subtitle's first word, with its trailing space; none outside the enumeration.
const char* TitleWordOf(VexelPodRarity rarity) {
    switch (rarity) {
        case VexelPodRarity::Common: return "COMMON ";
        case VexelPodRarity::Rare: return "RARE ";
        case VexelPodRarity::Legendary: return "LEGENDARY ";
        case VexelPodRarity::Epic: return "EPIC ";
    }
    // Reached when the number matches no enumerator. Configure then leaves the subtitle as it was.
    return nullptr;
}

}  // namespace

Task<> VexelPodsOpeningPopup::Initialize(std::shared_ptr<VexelPodsOpeningPopupContext> context) {
    // A missing context becomes the defaults, a common pod with an empty receipt, so the other
    // methods can read _context without a check.
    _context = context ? std::move(context) : std::make_shared<VexelPodsOpeningPopupContext>();
    Log::Info("VexelPodsOpeningPopup - Show - {0}", EnumName(_context->Rarity));
    animationHandler->PlayEntering();
    Configure(_context->Rarity);
    animationHandler->OpeningAnimationEnded.Subscribe(*this, &VexelPodsOpeningPopup::ShowRewards);
    // Old handlers go first, so that one press doesn't act twice after a second Initialize.
    backButton->Clicked.Clear();
    backButton->Clicked.Subscribe(*this, &VexelPodsOpeningPopup::OnCloseButtonHit);
    openNowButton->Clicked.Clear();
    openNowButton->Clicked.Subscribe(*this, &VexelPodsOpeningPopup::OnOpenNowButtonHit);
    SetButtonsInteractable(true);
    return {};
}

void VexelPodsOpeningPopup::Configure(VexelPodRarity rarity) {
    Log::Info("VexelPodsOpeningPopup - Configure - {0}", EnumName(rarity));
    iconAnimator->SetInteger(RARITY_PARAMETER, static_cast<int>(_context->Rarity));
    iconAnimator->SetBool(IS_PLUS_PARAMETER, _context->IsBoughtVexelPod);
    const char* word = TitleWordOf(rarity);
    if (!word) return;
    // A bought rare pod reads "RARE PLUS - VEXEL POD", an earned one "RARE - VEXEL POD".
    subTitle->SetLiteralText(std::string(word) + (_context->IsBoughtVexelPod ? "PLUS " : "") + "- VEXEL POD");
}

void VexelPodsOpeningPopup::OnCloseButtonHit() {
    Log::Info("VexelPodsOppeningPopup - OnCloseButtonHit");
    SetButtonsInteractable(false);
    CloseScreen();
}

void VexelPodsOpeningPopup::OnOpenNowButtonHit() {
    Log::Info("VexelPodsOppeningPopup - OnOpenNowButtonHit");
    // Both buttons go dead at the first press, so the pod can't be opened twice or closed in the
    // middle of its animation.
    SetButtonsInteractable(false);
    animationHandler->PlayOpeningAnimation(_context->Rarity, _context->IsBoughtVexelPod);
}

void VexelPodsOpeningPopup::ShowRewards() {
    TandorScreenManager::SwitchTo<VexelPodsRewardsPopup>(
        VexelPodsRewardsPopupContext{{_context->Receipt}, _context->IsPaymentFlow, _context->Rarity},
        SwitchMode::CloseLast);
}

void VexelPodsOpeningPopup::SetButtonsInteractable(bool interactable) {
    backButton->SetInteractable(interactable);
    openNowButton->SetInteractable(interactable);
}

void VexelPodsOpeningPopup::OnDestroy() {
    if (animationHandler)
        animationHandler->OpeningAnimationEnded.Unsubscribe(*this, &VexelPodsOpeningPopup::ShowRewards);
    UIScreen::OnDestroy();
}

}  // namespace tandor
