#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/objects/object.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

/// One row of the catalogue of effects.
struct VFXItem {
    std::string ID;
    /// Puts a `VFX` on its object.
    Template VFX;
    /// If set, an assembled racer wears it for as long as the effect lasts.
    gfx::Material Material;
};

/// Every effect, by id. Those cut to fit the default racer have ids that end in "-pim".
class VFXDatabase {
public:
    std::vector<VFXItem> vfxCollection;
    std::vector<VFXItem> vfxCollectionCBOT;
    std::vector<VFXItem> vfxCollectionPIM;

    /// Throws `std::invalid_argument` when two items share an id.
    void Init();
    /// Reports an unknown id, and gives null for it.
    const VFXItem* GetVfx(const std::string& id, bool isPim) const;

private:
    std::map<std::string, VFXItem> _vfxItems;
};

}  // namespace tandor
