/*
 * Merges three lists of effects into one map by id, which the lookups read. Init therefore has to
 * run before the first GetVfx, and again after a list changes.
 */
#include "client/race_view/effects/vfx_database.h"

#include <stdexcept>

#include "platform/base/log.h"

namespace tandor {

void VFXDatabase::Init() {
    _vfxItems.clear();
    for (const auto* collection : {&vfxCollection, &vfxCollectionCBOT, &vfxCollectionPIM}) {
        for (const VFXItem& item : *collection) {
            if (!_vfxItems.emplace(item.ID, item).second)
                throw std::invalid_argument("Two effects are called " + item.ID);
        }
    }
}

const VFXItem* VFXDatabase::GetVfx(const std::string& id, bool isPim) const {
    const std::string key = isPim ? id + "-pim" : id;
    // With isPim, "boost" is sought as "boost-pim" and then as "boost", so an effect without a
    // special cut still shows.
    for (const std::string& candidate : {key, id}) {
        if (const auto found = _vfxItems.find(candidate); found != _vfxItems.end()) return &found->second;
    }
    Log::Error("Vfx with {0} {1} id not found", key, isPim ? "or " + id : "");
    return nullptr;
}

}  // namespace tandor
