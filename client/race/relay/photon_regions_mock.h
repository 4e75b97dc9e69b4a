#pragma once

#include <vector>

#include "client/backend/records/region_latency.h"

namespace tandor {

/// Fixed ping results that stand in for a real one inside the development editor. Only the first is used.
struct PhotonRegionsMock {
    static std::vector<RegionLatency> Regions1() {
        return {{"asia", 256}, {"eu", 49},   {"ru", 68},  {"us", 104}, {"sa", 187}, {"au", 333},
                {"in", 288},   {"usw", 175}, {"kr", 297}, {"jp", 274}, {"hk", 264}, {"za", 213}};
    }

    static std::vector<RegionLatency> Regions2() {
        return {{"asia", 196}, {"eu", 286},  {"ru", 77},  {"us", 301}, {"sa", 184}, {"au", 281},
                {"in", 318},   {"usw", 187}, {"kr", 108}, {"jp", 318}, {"hk", 46},  {"za", 178}};
    }
};

}  // namespace tandor
