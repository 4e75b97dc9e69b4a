/*
 * Holds the switching on and off that the effects share; a conditional effect hands its activation
 * on to one variant.
 */
#include "client/race_view/effects/vfx.h"

namespace tandor {

void VFX::Activate(IBotView& botView, const std::string& vfxId) {
    _botView = &botView;
    _vfxId = vfxId;
    // Switching off first makes an effect that is still active start over.
    SetActive(false);
    SetActive(true);
}

void VFX::Deactivate() {
    StopSound();
    SetActive(false);
}

void VFX::RemoveOnDead() {
    if (removeIfDead) DeactivateAll();
}

void VFX::StopSound() const {
    if (const Ref<AudioSource> source = SFXSource()) source->Stop();
}

void VFXConditional::Activate(IBotView& botView, const std::string& vfxId) {
    _botView = &botView;
    Chosen().Activate(botView, vfxId);
}

}  // namespace tandor
