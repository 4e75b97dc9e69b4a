#pragma once

#include "client/race_view/effects/vfx.h"

namespace tandor {

/// One set of streaks, and the fast hover sound, for however many pads and boosts overlap.
class SpeedLinesVFX : public VFXConditional {
public:
    void Activate(IBotView& botView, const std::string& vfxId) override;
    void Deactivate() override;
    void DeactivateAll() override;

private:
    int _speedLinesCount = 0;
};

/// A look of speed that takes the place of the camera's speed lines.
class SpeedEffectWithoutSpeedLines : public VFXConditional {
public:
    void Activate(IBotView& botView, const std::string& vfxId) override;
    void Deactivate() override;

private:
    void HideCameraLines(bool hide);

    bool _hidesCameraLines = false;
};

}  // namespace tandor
