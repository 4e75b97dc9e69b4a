/*
 * Measures round trips over one link per region, sending one ping at a time on each and keeping
 * the shortest time. PingAll opens all links first and then steps each probe once a frame, so the
 * regions are measured side by side under a single deadline. Step writes into the shared vector as
 * answers arrive and pairs probe and region by index, so the vector must keep its size and order
 * while the task runs.
 */
#include "client/race/relay/region_pinger.h"

#include <algorithm>
#include <memory>

#include "platform/base/time.h"
#include "platform/relay/wire.h"

namespace tandor {
namespace {

/// One region's link and the pings sent over it.
struct Probe {
    std::unique_ptr<relay::Connection> link;
    int sent = 0;
    int answered = 0;
    double sentAt = 0;
    // True from a send until its pong arrives or the ping is given up, which keeps at most one
    // awaited ping per region.
    bool waiting = false;

    bool IsDone() const {
        // A closed link ends the probe early, with whatever it has measured by then.
        return answered >= RegionPinger::PINGS_PER_REGION || link->State() == relay::LinkState::Closed;
    }
};

void SendPing(Probe& probe) {
    probe.sentAt = Time::ClockSeconds();
    probe.waiting = true;
    // The stamp is the raised count, so the first ping carries 1. Lost pings count too, and sent
    // may pass PINGS_PER_REGION.
    probe.link->Send(relay::Channel::Unreliable,
                     relay::wire::Encode(relay::wire::Ping{.stamp = static_cast<std::uint32_t>(++probe.sent)}));
}

/// Takes in what has come, and writes a better round trip into the region.
void Step(Probe& probe, PingedRegion& region) {
    probe.link->Pump();
    while (const std::optional<relay::Bytes> bytes = probe.link->Receive()) {
        std::optional<relay::wire::Message> message;
        try {
            message = relay::wire::Decode(*bytes);
        } catch (const relay::wire::WireError&) {
            continue;
        }
        const auto* pong = std::get_if<relay::wire::Pong>(&*message);
        // A late pong to a ping that was given up carries an older stamp, say 1 when sent is 2,
        // and would otherwise be timed against the newer sentAt.
        if (!pong || !probe.waiting || pong->stamp != static_cast<std::uint32_t>(probe.sent)) continue;
        probe.waiting = false;
        ++probe.answered;
        const int milliseconds = static_cast<int>((Time::ClockSeconds() - probe.sentAt) * 1000);
        // The first answer replaces whatever the region held before, and later ones can only lower
        // it: 80, 65 and 90 leave 65.
        region.ping = probe.answered == 1 ? milliseconds : std::min(region.ping, milliseconds);
    }
    if (probe.link->State() == relay::LinkState::Open && !probe.waiting && !probe.IsDone()) SendPing(probe);
}

}  // namespace

Task<> RegionPinger::PingAll(relay::Network* network, std::shared_ptr<std::vector<PingedRegion>> regions) {
    std::vector<Probe> probes;
    for (const PingedRegion& region : *regions) {
        probes.push_back({.link = network->Connect({region.region.host, region.region.port})});
    }
    const double deadline = Time::ClockSeconds() + TIME_LIMIT_SECONDS;
    for (;;) {
        bool done = true;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            Step(probes[i], (*regions)[i]);
            done &= probes[i].IsDone();
        }
        if (done || Time::ClockSeconds() >= deadline) break;
        // A lost ping is sent again once it has had its chance.
        for (Probe& probe : probes) {
            // That is 3 seconds over 3 pings, so 1 second each. Clearing the flag lets the next
            // Step send a new stamp.
            if (probe.waiting && Time::ClockSeconds() - probe.sentAt > TIME_LIMIT_SECONDS / PINGS_PER_REGION)
                probe.waiting = false;
        }
        co_await NextFrame();
    }
    for (std::size_t i = 0; i < probes.size(); ++i) {
        // One answer is enough to keep a measured time, even when the deadline cut the other pings
        // off.
        if (probes[i].answered == 0) (*regions)[i].ping = UNREACHABLE;
        probes[i].link->Close();
    }
}

}  // namespace tandor
