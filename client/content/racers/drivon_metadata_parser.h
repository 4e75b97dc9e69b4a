#pragma once

#include "client/content/racers/drivon_wrapper.h"

namespace tandor {

/// Turns an NFT into a racer.
class DrivonMetadataParser {
public:
    using Metadata = DrivonMetadata;

    /// Completes a record from its `metadata`, and wraps it.
    static std::shared_ptr<DrivonWrapper> ParseDrivon(DrivonData drivon);
};

}  // namespace tandor
