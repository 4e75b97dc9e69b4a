#pragma once

#include "client/app/service_locator.h"
#include "client/race_view/effects/vfx_database.h"

namespace tandor {

/// Offers the catalogue of effects, and the track's fog, to the race scene.
class VFXManager : public Component {
public:
    VFXDatabase vfxDatabase;
    gfx::Material sceneFogMaterial;

    const VFXItem* GetVFX(const std::string& id, bool isPim) const { return vfxDatabase.GetVfx(id, isPim); }
    gfx::Material GetSceneFogMaterial() const { return sceneFogMaterial; }

protected:
    void OnCreate() override {
        vfxDatabase.Init();
        ServiceLocator::Replace(*this);
    }
};

}  // namespace tandor
