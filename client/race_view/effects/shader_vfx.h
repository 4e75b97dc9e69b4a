#pragma once

#include "client/race_view/effects/vfx.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

/// Fades a property of the racer's body material up to 1, and back to 0 when it ends.
class ShaderVFX : public VFX {
public:
    std::string variableKey;
    /// The share of the remaining way that is covered in a second.
    float fadeEffectSpeed = 1;

    void Activate(IBotView& botView, const std::string& vfxId) override;
    void Deactivate() override;

private:
    Routine ApplyEffect(float end);

    gfx::Material _material;
};

}  // namespace tandor
