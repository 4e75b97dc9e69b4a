#pragma once

#include "client/content/racers/drivon_wrapper.h"
#include "platform/base/task.h"

namespace tandor {

/// Fetches the content that NFT racers are built from. Callers make one for each use, in a shared pointer.
class DrivonsAddressablesManager : public Tracked {
public:
    static constexpr const char* DRIVON_BASE_ADDRESS = "DrivonBase";

    bool DrivonsBeingLoaded() const { return _drivonsBeingLoaded > 0; }

    /// A failure is logged, and leaves `isDrivonDownloaded` false.
    Task<> DownloadDrivon(std::shared_ptr<DrivonWrapper> drivon);

private:
    static Task<> DownloadDrivonAsync(std::shared_ptr<DrivonWrapper> drivon);

    int _drivonsBeingLoaded = 0;
};

}  // namespace tandor
