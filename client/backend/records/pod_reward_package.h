#pragma once

#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// The loot pod that a race or a tournament has earned.
struct PodRewardPackage {
    std::string receiptId;
    std::string supplyPodId;
    std::string supplyPodName;
    std::string supplyPodRarity;
};
BOOST_DESCRIBE_STRUCT(PodRewardPackage, (), (receiptId, supplyPodId, supplyPodName, supplyPodRarity))

}  // namespace tandor
