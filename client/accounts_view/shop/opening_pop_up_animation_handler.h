#pragma once

#include "client/app/databases/vexel_pod_database_settings.h"
#include "platform/engine/animation/animator.h"

namespace tandor {

/// Plays the pod's entrance and its opening. The clips call back at their ends.
class OpeningPopUpAnimationHandler : public Component {
public:
    static constexpr const char* ENTERING = "Entering";
    static constexpr const char* HIDE_ASSETS = "AnimateHideAssets";

    Ref<Animator> animatorController;
    Event<> OpeningAnimationEnded;

    /// The icon clip of a rarity; none outside the enumeration. Common pods have no plus clip.
    static const char* IconClipOf(VexelPodRarity rarity, bool isPlusVersion);

    void PlayEntering();
    void PlayOpeningAnimation(VexelPodRarity rarity, bool isPlusVersion);

    // The ends of the hide clip and of the icon clip.
    void OnAnimateHideAssetsFinished();
    void OnAnimateIconFinished();

private:
    VexelPodRarity _rarity = VexelPodRarity::Common;
    bool _isPlusVersion = false;
};

}  // namespace tandor
