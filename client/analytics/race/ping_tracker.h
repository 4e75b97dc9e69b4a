#pragma once

#include "client/analytics/race/percentile_calculator.h"
#include "client/race/relay/relay_link.h"
#include "platform/base/task.h"

namespace tandor {

/// Samples the round-trip time of a race's relay connection. All times are in milliseconds.
class PingTracker : public Tracked {
public:
    static constexpr int MAX_PING = 1000;
    static constexpr int TRACKING_INTERVAL = 250;

    /// Forgets the earlier samples. Without a connection none are taken.
    void StartMeasuring(Ref<IRelayLink> relayClient);
    void StopMeasuring() { _measuring.Cancel(); }

    /// 0 without samples.
    int GetAveragePing() const { return _count > 0 ? static_cast<int>(_totalPing / _count) : 0; }
    /// -1 without samples.
    int GetPingPercentile(int percentile) const { return _percentileCalculator.GetPercentile(percentile); }

private:
    Task<> MeasurePing(Ref<IRelayLink> relayClient, CancellationToken token);
    void AddSample(int ping);

    CancellationSource _measuring;
    std::int64_t _totalPing = 0;
    int _count = 0;
    PercentileCalculator _percentileCalculator{MAX_PING};
};

}  // namespace tandor
