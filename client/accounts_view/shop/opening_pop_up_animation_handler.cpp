/*
 * Runs the pod opening as a chain: PlayOpeningAnimation starts the hide clip, its end starts the
 * icon clip, and the end of that raises OpeningAnimationEnded. The entrance is a separate clip
 * outside the chain.
 */
#include "client/accounts_view/shop/opening_pop_up_animation_handler.h"

#include "platform/base/log.h"

namespace tandor {

const char* OpeningPopUpAnimationHandler::IconClipOf(VexelPodRarity rarity, bool isPlusVersion) {
    switch (rarity) {
        case VexelPodRarity::Common: return "AnimateIcon_COMMON_open";
        case VexelPodRarity::Rare: return isPlusVersion ? "AnimateIcon_RAREPLUS_open" : "AnimateIcon_RARE_open";
        case VexelPodRarity::Legendary:
            return isPlusVersion ? "AnimateIcon_LEGENDARYPLUS_open" : "AnimateIcon_LEGENDARY_open";
        case VexelPodRarity::Epic: return isPlusVersion ? "AnimateIcon_EPICPLUS_open" : "AnimateIcon_EPIC_open";
    }
    return nullptr;
}

void OpeningPopUpAnimationHandler::PlayEntering() {
    animatorController->Play(ENTERING);
}

void OpeningPopUpAnimationHandler::PlayOpeningAnimation(VexelPodRarity rarity, bool isPlusVersion) {
    // Kept until the hide clip ends, because that callback takes no arguments; a second call
    // before then replaces both values.
    _rarity = rarity;
    _isPlusVersion = isPlusVersion;
    animatorController->Play(HIDE_ASSETS);
}

void OpeningPopUpAnimationHandler::OnAnimateHideAssetsFinished() {
    Log::Info("OpeningPopUpAnimationHandler  - OnAnimateHideAssetsFinished");
    // Without a clip for the rarity nothing is played here.
    if (const char* clip = IconClipOf(_rarity, _isPlusVersion)) animatorController->Play(clip);
}

void OpeningPopUpAnimationHandler::OnAnimateIconFinished() {
    Log::Info("OpeningPopUpAnimationHandler  - OnAnimateIconFinished");
    OpeningAnimationEnded.Raise();
}

}  // namespace tandor
