#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/backend/records/region_latency.h"
#include "platform/base/run_local.h"
#include "platform/engine/objects/object.h"
#include "platform/relay/region_pinger.h"
#include "platform/relay/relay_client.h"

namespace tandor {

/// Measures how far each of the relay's regions is, with a relay client of its own that fetches the region list once.
class PhotonRegionsHandler : public Component, public relay::ConnectionCallbacks {
public:
    using RegionList = std::optional<std::vector<RegionLatency>>;

    static constexpr int DEFAULT_MAXIMUM_LATENCY_ALLOWED = 600;
    static constexpr double SERVICE_INTERVAL_SECONDS = 0.1;
    static constexpr double REPING_DELAY_SECONDS = 1;

    /// The last ping result, shared by the whole process; none until the first result.
    static RegionList& Regions() {
        static RunLocal<RegionList> regions;
        return *regions;
    }

    /// A ping result was published.
    Event<> EventRegionsReceived;

    int maximumLatencyAllowed = DEFAULT_MAXIMUM_LATENCY_ALLOWED;

    /// Connects the own client; the region list and the first ping follow by themselves.
    virtual void StartClient();

    /// Asks for a fresh ping of all regions, a second later.
    virtual void PingRegions();

    /// Whether any region's last ping is within `maximumLatencyAllowed`.
    virtual bool IsAnyRegionAvailable() const;

    /// The region list is in and its pings are under way or about to start: their result is still to come.
    virtual bool IsPinging() const { return _pingToRegionCoroutine.IsRunning() || _takingResults.IsRunning(); }

    void OnDisconnected(relay::DisconnectCause cause) override;
    void OnRegionListReceived(const std::vector<relay::Region>& regions) override;

protected:
    void OnCreate() override { GetObject().MakePersistent(); }
    void OnDestroy() override;

private:
    Routine Service();
    Routine PingAgain();
    /// Starts the relay's pinger, and has its result handed over to this thread when it completes.
    bool StartPinging(const std::vector<relay::Region>& regions);
    Routine TakeResults();
    void OnPinged(std::vector<relay::RegionPing> pinged);

    std::string _appId;
    std::unique_ptr<relay::RelayClient> _client;
    std::unique_ptr<relay::RegionPinger> _pinger;
    bool _quit = false;
    /// The enabled regions with their last measured ping.
    std::optional<std::vector<relay::RegionPing>> _regionHandler;
    /// A re-ping that waits for its second.
    RoutineHandle _pingToRegionCoroutine;
    /// Takes each result of the pinger over to this thread, as long as it pings.
    RoutineHandle _takingResults;
};

}  // namespace tandor
