/*
 * Lists the asset keys that a racer's model needs, and lets go of the loaded assets again.
 */
#include "client/content/racers/drivon_wrapper.h"

#include "client/app/content/addressable_manager.h"
#include "client/content/avatars/drivons_addressables_manager.h"

namespace tandor {

std::vector<std::string> DrivonWrapper::GetPartAddress() const {
    using Manager = DrivonsAddressablesManager;
    // The qualified name is needed, as plain DrivonData is the member function here.
    const tandor::DrivonData& drivon = DrivonData();
    const std::pair<const char*, const DrivonPart*> parts[] = {{Manager::FaceTypeName, &drivon.face},
                                                               {Manager::TopBodyTypeName, &drivon.top_body},
                                                               {Manager::BottomBodyTypeName, &drivon.bottom_body},
                                                               {Manager::ArmsTypeName, &drivon.arms},
                                                               {Manager::ShouldersTypeName, &drivon.shoulders},
                                                               {Manager::LegsTypeName, &drivon.legs}};

    // The result has 13 keys in a fixed order: the base, six meshes, then six materials. Meshes
    // and materials follow the same order of parts, so the mesh at index 1 goes with the material
    // at index 7.
    std::vector<std::string> keys{Manager::DRIVON_BASE_ADDRESS};
    for (const auto& [name, part] : parts) keys.push_back(Manager::MeshKey(name, part->TraitType));
    for (const auto& [name, part] : parts) {
        keys.push_back(Manager::MaterialKey(name, part->TraitType, part->TraitMaterial));
    }
    return keys;
}

void DrivonWrapper::ReleaseHandle() {
    // The handles go first, so that this racer no longer holds them when memory is released.
    assetsOpHandles.clear();
    AddressableManager::ReleaseMemory();
}

}  // namespace tandor
