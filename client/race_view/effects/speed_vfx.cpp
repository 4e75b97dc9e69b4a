/*
 * Keeps overlapping speed effects from disturbing each other. SpeedLinesVFX counts its activations
 * and acts on the first and the last, while SpeedEffectWithoutSpeedLines remembers whether it has
 * hidden the camera's lines.
 */
#include "client/race_view/effects/speed_vfx.h"

#include "client/app/service_locator.h"
#include "client/race_view/camera/speed_lines_controller.h"

namespace tandor {

void SpeedLinesVFX::Activate(IBotView& botView, const std::string& vfxId) {
    // With three boosts running the count is 3, and the look ends only at the third Deactivate.
    if (_speedLinesCount++ > 0) return;
    VFXConditional::Activate(botView, vfxId);
    botView.SpeedUp();
}

void SpeedLinesVFX::Deactivate() {
    // A knock-out clears the count before the pads and boosts themselves end.
    if (_speedLinesCount == 0 || --_speedLinesCount > 0) return;
    VFXConditional::Deactivate();
    _botView->ResetSpeed();
}

void SpeedLinesVFX::DeactivateAll() {
    while (_speedLinesCount > 0) Deactivate();
}

void SpeedEffectWithoutSpeedLines::Activate(IBotView& botView, const std::string& vfxId) {
    VFXConditional::Activate(botView, vfxId);
    HideCameraLines(botView.IsOwnAvatar());
}

void SpeedEffectWithoutSpeedLines::Deactivate() {
    VFXConditional::Deactivate();
    HideCameraLines(false);
}

void SpeedEffectWithoutSpeedLines::HideCameraLines(bool hide) {
    const auto lines = ServiceLocator::TryGet<SpeedLinesController>();
    // Exchanging the flag keeps the add and remove calls in pairs: hiding twice adds once, and
    // another racer's effect, which never hides, removes nothing.
    if (!lines || std::exchange(_hidesCameraLines, hide) == hide) return;
    if (hide) {
        lines->AddAntiLinesEffect();
    } else {
        lines->RemoveAntiLinesEffect();
    }
}

}  // namespace tandor
