#pragma once

#include <string>
#include <vector>

#include "platform/base/task.h"
#include "platform/relay/room.h"
#include "platform/relay/transport.h"

namespace tandor {

/// A region of the relay and its last measured ping.
struct PingedRegion {
    relay::Region region;
    /// In milliseconds; `UNREACHABLE` for a region that did not answer.
    int ping = 9999;
};

/// Measures the round trip to each region's server with a few pings of its own, over links that it opens for this.
class RegionPinger {
public:
    static constexpr int UNREACHABLE = 9999;
    static constexpr int PINGS_PER_REGION = 3;
    /// A region that has not answered by then counts as unreachable.
    static constexpr double TIME_LIMIT_SECONDS = 3;

    /// Writes each region's round trip into `regions` as the pings come back, and ends when all are measured or the
    /// time limit has passed. The network must outlive the task.
    static Task<> PingAll(relay::Network* network, std::shared_ptr<std::vector<PingedRegion>> regions);
};

}  // namespace tandor
