#include "client/lobby/navigation/region_signal.h"

#include <algorithm>
#include <array>

namespace tandor {

int RegionSignalQuality(const std::optional<std::vector<RegionLatency>>& regions, int maximumLatencyAllowed) {
    if (!regions || regions->empty()) return 0;
    const int nearest = std::ranges::min(*regions, {}, &RegionLatency::latency).latency;
    if (nearest > maximumLatencyAllowed) return 0;

    // Milliseconds of the best qualities' pings; anything slower that is still allowed is very bad.
    constexpr std::array<int, 5> BOUNDS{50, 100, 150, 250, 400};
    const auto above = std::ranges::count_if(BOUNDS, [nearest](int bound) { return nearest > bound; });
    return 6 - static_cast<int>(above);
}

}  // namespace tandor
