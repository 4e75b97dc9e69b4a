#pragma once

#include "client/content/racers/drivon_wrapper.h"
#include "platform/base/task.h"

namespace tandor {

class Object;
namespace gfx {
class SkinnedMeshRenderer;
}

/// Fetches the content of NFT racers, and assembles their avatars. Callers make one for each use, in a shared pointer.
class DrivonsAddressablesManager : public Tracked {
public:
    static constexpr const char* DRIVON_BASE_ADDRESS = "DrivonBase";
    static constexpr const char* FaceTypeName = "face";
    static constexpr const char* TopBodyTypeName = "top_body";
    static constexpr const char* BottomBodyTypeName = "bottom_body";
    static constexpr const char* ShouldersTypeName = "shoulders";
    static constexpr const char* ArmsTypeName = "arms";
    static constexpr const char* LegsTypeName = "legs";

    static std::string MeshKey(std::string_view partName, std::string_view trait);
    static std::string MaterialKey(std::string_view partName, std::string_view trait, std::string_view material);

    bool DrivonsBeingLoaded() const { return _drivonsBeingLoaded > 0; }

    /// A failure is logged, and leaves `isDrivonDownloaded` false.
    Task<> DownloadDrivon(std::shared_ptr<DrivonWrapper> drivon);

    /// One after the other.
    Task<> DownloadDrivons(std::vector<std::shared_ptr<DrivonWrapper>> drivons);

    /// Builds a downloaded racer at the top of the scene. A part or a material that does not exist is reported and
    /// left out; a failed load throws `ContentError` and leaves no object.
    static Task<Ref<Object>> LoadDrivon(std::shared_ptr<DrivonWrapper> drivon);

    /// Attaches one part of a racer whose items are loaded, and records it on the base's container.
    static Task<> SetBodyPartAsync(Ref<Object> parent, std::shared_ptr<DrivonWrapper> drivon, std::string partName,
                                   DrivonPart part);
    /// Builds a part below the skeleton, bound to it, with the material when there is one. Empty when the item holds
    /// no mesh.
    static Ref<gfx::SkinnedMeshRenderer> SetBodyPart(Object& parent, const LoadedContent& meshItem,
                                                     const LoadedContent* materialItem);

private:
    static Task<> DownloadDrivonAsync(std::shared_ptr<DrivonWrapper> drivon);

    int _drivonsBeingLoaded = 0;
};

}  // namespace tandor
