#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/relay/room.h"
#include "platform/relay/transport.h"

namespace tandor::relay {

struct RegionPing {
    /// The ping of a region that did not answer.
    static constexpr int UNREACHED_MS = 9999;

    Region region;
    int pingMs = UNREACHED_MS;
};

/// Measures the round trip to each region on worker threads of its own, with no relay client: it may run after the
/// client that listed the regions has disconnected.
class RegionPinger {
public:
    static constexpr int ATTEMPTS = 3;
    /// For the link to open, and for each ping's answer.
    static constexpr double TIME_OUT_SECONDS = 2;

    /// The network must allow use from several threads.
    explicit RegionPinger(Network& network, Clock& clock = Clock::System());
    ~RegionPinger();

    /// Pings every region at once. `done` is called on a worker thread when all have answered or timed out. False, and
    /// nothing starts, while an earlier ping runs.
    bool Ping(std::vector<Region> regions, std::function<void(const std::vector<RegionPing>&)> done = {});
    bool IsPinging() const { return _pinging; }

    /// The last completed result, once; for the caller's own thread.
    std::optional<std::vector<RegionPing>> TakeCompleted();

private:
    int Measure(const Region& region);

    Network& _network;
    Clock& _clock;
    std::atomic<bool> _pinging = false;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
    std::mutex _mutex;
    std::optional<std::vector<RegionPing>> _completed;
};

}  // namespace tandor::relay
