#pragma once

#include <optional>
#include <vector>

#include "client/race/relay/region_latency.h"
#include "platform/base/run_local.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Measures how far each of the relay's regions is.
///
/// Without a relay client behind it no region list ever arrives, so no region is available.
class PhotonRegionsHandler : public Component {
public:
    using RegionList = std::optional<std::vector<RegionLatency>>;

    static constexpr int DEFAULT_MAXIMUM_LATENCY_ALLOWED = 600;

    /// The last ping result, shared by the whole process; none until the first result.
    static RegionList& Regions() {
        static RunLocal<RegionList> regions;
        return *regions;
    }

    /// A ping result was published.
    Event<> EventRegionsReceived;

    int maximumLatencyAllowed = DEFAULT_MAXIMUM_LATENCY_ALLOWED;

    virtual void StartClient() {}

    /// Asks for a fresh ping of all regions, a second later.
    virtual void PingRegions() {
        Log::Info("[PhotonRegionsHandler]:PingRegions(): RegionHandler null? True ... Already pinging? False");
    }

    /// Whether any region's last ping is within `maximumLatencyAllowed`.
    virtual bool IsAnyRegionAvailable() const {
        Log::Error("[PhotonRegionsHandler]:IsAnyRegionAvailable():There's no regionHandler. Forgot to Ping Regions?");
        return false;
    }

protected:
    void OnCreate() override { GetObject().MakePersistent(); }
};

}  // namespace tandor
