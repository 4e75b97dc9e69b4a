/*
 * Downloads the content of racers and assembles their avatars from it. DownloadDrivon must succeed
 * first: it leaves on the racer the item keys that LoadDrivon reads. LoadDrivon then loads each
 * item, builds the base and attaches the parts one by one, finding each part's mesh and material
 * by a key made from its names. The racer's wrapper carries the state between these steps.
 */
#include "client/content/avatars/drivons_addressables_manager.h"

#include <algorithm>

#include "client/app/content/addressable_manager.h"
#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/avatars/mesh_linker.h"
#include "platform/engine/content/content.h"

namespace tandor {
namespace {

using Manager = DrivonsAddressablesManager;

/// In the order in which they are attached.
std::vector<std::pair<const char*, DrivonPart>> PartsOf(const DrivonData& drivon) {
    // Each name does double duty: it becomes the end of the content keys, and the name under which
    // the part is recorded on the base.
    return {{Manager::FaceTypeName, drivon.face},
            {Manager::TopBodyTypeName, drivon.top_body},
            {Manager::BottomBodyTypeName, drivon.bottom_body},
            {Manager::ShouldersTypeName, drivon.shoulders},
            {Manager::LegsTypeName, drivon.legs},
            {Manager::ArmsTypeName, drivon.arms}};
}

/// Null when the racer holds no such item.
const LoadedContent* FindItem(const DrivonWrapper& drivon, const std::string& key) {
    // The result points into the racer's own list, so it holds only until that list grows or is
    // cleared.
    const auto item = std::ranges::find(drivon.assetsOpHandles, key, &LoadedContent::Key);
    return item == drivon.assetsOpHandles.end() ? nullptr : &*item;
}

}  // namespace

std::string DrivonsAddressablesManager::MeshKey(std::string_view partName, std::string_view trait) {
    // Trait "neon" on part "face" gives "neon_face".
    return Format("{0}_{1}", trait, partName);
}

std::string DrivonsAddressablesManager::MaterialKey(std::string_view partName, std::string_view trait,
                                                    std::string_view material) {
    // Material "red" for that same part gives "MAT_red_neon_face".
    return Format("MAT_{0}_{1}", material, MeshKey(partName, trait));
}

Task<> DrivonsAddressablesManager::DownloadDrivons(std::vector<std::shared_ptr<DrivonWrapper>> drivons) {
    for (const auto& drivon : drivons) co_await DownloadDrivon(drivon);
}

Task<> DrivonsAddressablesManager::DownloadDrivon(std::shared_ptr<DrivonWrapper> drivon) {
    Log::Info("[DrivonsAddressablesManager]:DownloadDrivon():Start downloading drivon: {0}", drivon->botData->name);
    if (drivon->isDrivonDownloaded) {
        Log::Info("[DrivonsAddressablesManager]:DownloadDrivon():drivon already downloaded");
        co_return;
    }

    // A count and not a flag, because downloads on one manager can overlap. When one of two ends,
    // the count is 1 and DrivonsBeingLoaded still holds.
    ++_drivonsBeingLoaded;
    try {
        co_await DownloadDrivonAsync(drivon);
        Log::Info("[DrivonsAddressablesManager]:DownloadDrivon():Finish loading drivon: {0}", drivon->botData->name);
    } catch (const ContentError& error) {
        // The error stops here, so DownloadDrivons goes on with the next racer after a failed one.
        Log::Error("[DrivonsAddressablesManager]:DownloadDrivon():{0}", error.what());
    }
    --_drivonsBeingLoaded;
}

Task<> DrivonsAddressablesManager::DownloadDrivonAsync(std::shared_ptr<DrivonWrapper> drivon) {
    const std::vector<std::string> items = co_await Content::Locate(drivon->GetPartAddress());
    const std::int64_t bytes = co_await Content::DownloadSize(items);
    // The size serves the log alone; it does not decide whether the download goes ahead.
    Log::Info("[DrivonsAddressablesManager]:Downloading drivon: size: {0} MB", AddressableManager::BToMB(bytes));
    co_await Content::Download(items);
    // Both fields are set after the last wait. If a step above throws, the racer keeps its old
    // keys and its flag, and a later call tries again.
    drivon->resourcesLocationsHandle = items;
    drivon->isDrivonDownloaded = true;
}

Task<Ref<Object>> DrivonsAddressablesManager::LoadDrivon(std::shared_ptr<DrivonWrapper> drivon) {
    // Everything is loaded first, so that a half-built racer is never seen.
    const LoadedContent baseItem = co_await Content::Load(DRIVON_BASE_ADDRESS);
    // A copy, so that the loop does not depend on the racer's list staying unchanged while it
    // waits.
    const std::vector<std::string> keys = drivon->resourcesLocationsHandle;
    for (const std::string& key : keys) {
        // Items loaded before a failure stay in the racer's list, though the base has not been
        // built by then.
        LoadedContent item = co_await Content::Load(key);
        drivon->assetsOpHandles.push_back(std::move(item));
    }

    // From here on the work needs no more content to be fetched, as SetBodyPartAsync only searches
    // the items already loaded.
    const Ref<Object> base = baseItem.Instantiate();
    for (const auto& [name, part] : PartsOf(drivon->DrivonData())) co_await SetBodyPartAsync(base, drivon, name, part);
    co_return base;
}

Task<> DrivonsAddressablesManager::SetBodyPartAsync(Ref<Object> parent, std::shared_ptr<DrivonWrapper> drivon,
                                                    std::string partName, DrivonPart part) {
    // A trait comes from outside, so its key may name something that is no mesh.
    const std::string meshKey = MeshKey(partName, part.TraitType);
    // Both pointers stay good to the end of this method, since it never waits and adds nothing to
    // the list.
    const LoadedContent* meshItem = FindItem(*drivon, meshKey);
    const std::string materialKey = MaterialKey(partName, part.TraitType, part.TraitMaterial);
    const LoadedContent* materialItem = FindItem(*drivon, materialKey);

    const Ref<gfx::SkinnedMeshRenderer> renderer = meshItem ? SetBodyPart(*parent, *meshItem, materialItem) : nullptr;
    if (!renderer) {
        Log::Error("[DrivonCustomizer]::SetBodyPartAsync()::Bodypart: {0} does not exist", meshKey);
        co_return;
    }
    // A missing material is only reported: the part stays on the racer with the material that its
    // mesh came with.
    if (!materialItem)
        Log::Error("[DrivonCustomizer]::SetBodyPartAsync()::Bodypart material: {0} does not exist", materialKey);
    // This comes after the material is set, because the container records the renderer's material
    // at this moment as the original to go back to.
    parent->Get<CustomDrivonDataContainer>()->SetBotParts(partName, renderer);
}

Ref<gfx::SkinnedMeshRenderer> DrivonsAddressablesManager::SetBodyPart(Object& parent, const LoadedContent& meshItem,
                                                                      const LoadedContent* materialItem) {
    const Ref<Object> mesh = meshItem.Instantiate(parent);
    const auto renderer = mesh->GetInChildren<gfx::SkinnedMeshRenderer>();
    if (!renderer) return nullptr;
    // The mesh must already hang below the parent here; Link leaves the part's own subtree out
    // when it collects the target's bones.
    MeshLinker::Link(parent, *mesh);
    // The object that carries the material is created below the mesh, so it belongs to the part
    // and not to the skeleton.
    if (materialItem) renderer->SetMaterial(materialItem->Instantiate(*mesh)->Get<MaterialItem>()->material);
    return renderer;
}

}  // namespace tandor
