#pragma once

#include "client/content/racers/bot_wrapper.h"
#include "client/content/racers/drivon_data.h"
#include "platform/engine/content/loaded_content.h"

namespace tandor {

/// An NFT racer, with the state of the content that its avatar is built from.
class DrivonWrapper : public BotWrapper {
public:
    explicit DrivonWrapper(tandor::DrivonData data)
        : BotWrapper(std::make_shared<tandor::DrivonData>(std::move(data))) {}

    bool isDrivonDownloaded = false;
    /// The keys that its download found.
    std::vector<std::string> resourcesLocationsHandle;
    /// The items that its avatar was built from.
    std::vector<LoadedContent> assetsOpHandles;

    /// It stays downloaded, and can be built again.
    void ReleaseHandle();

    /// The content keys of its avatar: the base model, then the six part meshes, then their six materials.
    std::vector<std::string> GetPartAddress() const;

    const tandor::DrivonData& DrivonData() const { return static_cast<const tandor::DrivonData&>(*botData); }
};

/// Null for none and for the default racer.
inline std::shared_ptr<DrivonWrapper> AsDrivon(const std::shared_ptr<BotWrapper>& racer) {
    return std::dynamic_pointer_cast<DrivonWrapper>(racer);
}

}  // namespace tandor
