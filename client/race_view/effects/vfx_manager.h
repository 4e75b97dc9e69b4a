#pragma once

#include "client/app/service_locator.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

/// The race scene's catalogue of looks.
class VFXManager : public Component {
public:
    gfx::Material sceneFogMaterial;

    gfx::Material GetSceneFogMaterial() const { return sceneFogMaterial; }

protected:
    void OnCreate() override { ServiceLocator::Replace(*this); }
};

}  // namespace tandor
