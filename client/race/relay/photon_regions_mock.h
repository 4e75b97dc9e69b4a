#pragma once

#include <vector>

#include "client/backend/records/region_latency.h"

namespace tandor {

/// Fixed ping results that stand in for a real one inside the development editor.
struct PhotonRegionsMock {
    static std::vector<RegionLatency> Regions1() {
        return {{"asia", 256}, {"eu", 49},   {"ru", 68},  {"us", 104}, {"sa", 187}, {"au", 333},
                {"in", 288},   {"usw", 175}, {"kr", 297}, {"jp", 274}, {"hk", 264}, {"za", 213}};
    }
};

}  // namespace tandor
