/*
 * Measures the round trip to several regions at once without holding up the caller. Ping starts
 * one thread, which runs Measure for each region on a worker of its own, joins them all, stores
 * the result for TakeCompleted and then calls the completion. _pinging admits one run at a time,
 * and _stopping lets the destructor cut the waits short.
 */
#include "platform/relay/region_pinger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/relay/wire.h"

namespace tandor::relay {

RegionPinger::RegionPinger(Network& network, Clock& clock) : _network(network), _clock(clock) {}

RegionPinger::~RegionPinger() {
    // Must come before the join: the waits in Measure test it, and would otherwise run to their
    // time-outs.
    _stopping = true;
    if (_thread.joinable()) _thread.join();
}

bool RegionPinger::Ping(std::vector<Region> regions, std::function<void(const std::vector<RegionPing>&)> done) {
    if (_pinging.exchange(true)) return false;
    // The last run is over, but its thread stays joinable until joined, and assigning over a
    // joinable std::thread ends the program.
    if (_thread.joinable()) _thread.join();
    _thread = std::thread([this, regions = std::move(regions), done = std::move(done)] {
        // Has its full size before the workers start, so no element moves, and each worker writes
        // only its own.
        std::vector<RegionPing> result(regions.size());
        std::vector<std::thread> workers;
        for (std::size_t index = 0; index < regions.size(); ++index) {
            result[index].region = regions[index];
            workers.emplace_back([this, &result, index] { result[index].pingMs = Measure(result[index].region); });
        }
        for (std::thread& worker : workers) worker.join();
        {
            const std::scoped_lock lock(_mutex);
            // The lock is released before the completion runs, so that it may call TakeCompleted.
            _completed = result;
        }
        // A completion that asks for another ping is refused: this thread is still the pinger's.
        if (done && !_stopping) done(result);
        _pinging = false;
    });
    return true;
}

std::optional<std::vector<RegionPing>> RegionPinger::TakeCompleted() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_completed, std::nullopt);
}

int RegionPinger::Measure(const Region& region) {
    const std::unique_ptr<Connection> link = _network.Connect({region.host, region.port});
    // Each step has a time-out of its own, so that one lost ping leaves the next attempts their time.
    const auto wait = [&](const auto& done) {
        const double start = _clock.Seconds();
        for (;;) {
            link->Pump();
            // Tested before the time-out, so an answer that this last pump brought in still
            // counts.
            if (done()) return true;
            if (_stopping || _clock.Seconds() - start > TIME_OUT_SECONDS || link->State() == LinkState::Closed) {
                return false;
            }
            _clock.Sleep(0.0005);
        }
    };
    if (!wait([&] { return link->State() == LinkState::Open; })) return RegionPing::UNREACHED_MS;

    double best = TIME_OUT_SECONDS;
    for (std::uint32_t stamp = 1; stamp <= ATTEMPTS; ++stamp) {
        const double sent = _clock.Seconds();
        link->Send(Channel::Unreliable, wire::Encode(wire::Ping{stamp}));
        const bool answered = wait([&] {
            while (const auto bytes = link->Receive()) {
                try {
                    const wire::Message message = wire::Decode(*bytes);
                    const auto* pong = std::get_if<wire::Pong>(&message);
                    // A late answer to ping 1 must not pass for a very quick answer to ping 2.
                    if (pong && pong->stamp == stamp) return true;
                } catch (const wire::WireError&) {
                }
            }
            return false;
        });
        if (answered) best = std::min(best, _clock.Seconds() - sent);
    }
    link->Close();
    // A best of 0.0426 seconds gives 43. With no answer, best is still the time-out, which means
    // unreached.
    return best >= TIME_OUT_SECONDS ? RegionPing::UNREACHED_MS : static_cast<int>(std::lround(best * 1000));
}

}  // namespace tandor::relay
