/*
 * Samples a relay link at a fixed interval, feeding each ping to a running total and to the
 * percentile histogram.
 */
#include "client/analytics/race/ping_tracker.h"

#include "platform/base/log.h"

namespace tandor {

void PingTracker::StartMeasuring(Ref<IRelayLink> relayClient) {
    // Cancels the earlier loop before the totals are cleared, so that two loops do not feed one
    // set of samples.
    StopMeasuring();
    _totalPing = _count = 0;
    _percentileCalculator.Reset();
    MeasurePing(std::move(relayClient), _measuring.Token());
}

Task<> PingTracker::MeasurePing(Ref<IRelayLink> relayClient, CancellationToken token) {
    while (relayClient) {
        if (relayClient->IsConnected()) {
            AddSample(relayClient->RoundTripTime());
        } else {
            Log::Warning("Not connected to Photon server.");
        }
        // Dividing by 1000.0 gives 0.25 seconds; integer division would give 0.
        co_await Delay(TRACKING_INTERVAL / 1000.0, token);
    }
}

void PingTracker::AddSample(int ping) {
    // The average uses the raw ping, while the histogram caps it: 1500 adds 1500 here but counts
    // as 1000 there.
    _totalPing += ping;
    ++_count;
    _percentileCalculator.Add(ping);
}

}  // namespace tandor
