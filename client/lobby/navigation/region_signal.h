#pragma once

#include <optional>
#include <vector>

#include "client/backend/records/region_latency.h"

namespace tandor {

/// The quality of the connection to the nearest region, from 0, when no region is close enough to race in, to 6.
int RegionSignalQuality(const std::optional<std::vector<RegionLatency>>& regions, int maximumLatencyAllowed);

}  // namespace tandor
