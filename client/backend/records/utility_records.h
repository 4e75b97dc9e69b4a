#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace tandor {

/// A window of time, in Unix seconds.
struct AlphaTestWindowData {
    int startTime = 0;
    int endTime = 0;
};
BOOST_DESCRIBE_STRUCT(AlphaTestWindowData, (), (startTime, endTime))

/// When the player-versus-player arenas are open, in any order.
struct PVPOpenWindowsData {
    std::vector<AlphaTestWindowData> openWindows;
};
BOOST_DESCRIBE_STRUCT(PVPOpenWindowsData, (), (openWindows))

/// The game's own wallet.
struct TreasuryWalletData {
    std::string walletAddress;
};
BOOST_DESCRIBE_STRUCT(TreasuryWalletData, (), (walletAddress))

}  // namespace tandor
