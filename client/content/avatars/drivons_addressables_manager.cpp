#include "client/content/avatars/drivons_addressables_manager.h"

#include "client/app/content/addressable_manager.h"
#include "platform/engine/content/content.h"

namespace tandor {
namespace {

/// The content keys of the base model, the six meshes and the six materials.
std::vector<std::string> GetPartAddress(const DrivonData& drivon) {
    const std::pair<const char*, DrivonPart> parts[] = {
        {"face", drivon.face}, {"top_body", drivon.top_body},   {"bottom_body", drivon.bottom_body},
        {"arms", drivon.arms}, {"shoulders", drivon.shoulders}, {"legs", drivon.legs}};
    std::vector<std::string> keys{DrivonsAddressablesManager::DRIVON_BASE_ADDRESS};
    for (const auto& [name, part] : parts) keys.push_back(Format("{0}_{1}", part.TraitType, name));
    for (const auto& [name, part] : parts)
        keys.push_back(Format("MAT_{0}_{1}_{2}", part.TraitMaterial, part.TraitType, name));
    return keys;
}

}  // namespace

Task<> DrivonsAddressablesManager::DownloadDrivon(std::shared_ptr<DrivonWrapper> drivon) {
    Log::Info("[DrivonsAddressablesManager]:DownloadDrivon():Start downloading drivon: {0}", drivon->botData->name);
    if (drivon->isDrivonDownloaded) {
        Log::Info("[DrivonsAddressablesManager]:DownloadDrivon():drivon already downloaded");
        co_return;
    }

    ++_drivonsBeingLoaded;
    try {
        co_await DownloadDrivonAsync(drivon);
        Log::Info("[DrivonsAddressablesManager]:DownloadDrivon():Finish loading drivon: {0}", drivon->botData->name);
    } catch (const ContentError& error) {
        Log::Error("[DrivonsAddressablesManager]:DownloadDrivon():{0}", error.what());
    }
    --_drivonsBeingLoaded;
}

Task<> DrivonsAddressablesManager::DownloadDrivonAsync(std::shared_ptr<DrivonWrapper> drivon) {
    const std::vector<std::string> items = co_await Content::Locate(GetPartAddress(drivon->DrivonData()));
    const std::int64_t bytes = co_await Content::DownloadSize(items);
    Log::Info("[DrivonsAddressablesManager]:Downloading drivon: size: {0} MB", AddressableManager::BToMB(bytes));
    co_await Content::Download(items);
    drivon->isDrivonDownloaded = true;
}

}  // namespace tandor
