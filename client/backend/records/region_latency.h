#pragma once

#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// How far away one relay region is, in milliseconds.
struct RegionLatency {
    std::string region;
    int latency = 0;

    bool operator==(const RegionLatency&) const = default;
};
BOOST_DESCRIBE_STRUCT(RegionLatency, (), (region, latency))

}  // namespace tandor
