#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/relay/transport.h"
#include "tests/support/links/link_simulator.h"

namespace tandor::relay {

/// A bad link for real processes: UDP datagrams to each server go through a local port of the proxy, which delays,
/// jitters, loses, reorders or cuts them on a thread of its own.
///
/// As a `Network` it opens every link through itself, so a client need only be given it in place of the real one.
class UdpLinkProxy final : public Network {
public:
    UdpLinkProxy(Network& inner, LinkConditions conditions, Clock& clock = Clock::System());
    ~UdpLinkProxy() override;

    /// The local address that forwards to the target, made on first use.
    Address Front(const Address& target);

    /// What came through the proxy, as it crossed the wire: each datagram with its IPv4 and UDP headers. Of those,
    /// how many the link held back, and how many it lost or cut off, in both directions.
    struct Traffic {
        std::uint64_t upBytes = 0, downBytes = 0;
        std::uint64_t upDatagrams = 0, downDatagrams = 0;
        std::uint64_t delayedDatagrams = 0, lostDatagrams = 0;
    };
    static constexpr std::size_t IP_AND_UDP_HEADER_BYTES = 20 + 8;
    Traffic Counted() const;

    void SetConditions(LinkConditions conditions);
    void Cut(double seconds);

    std::unique_ptr<Connection> Connect(const Address& address) override;
    std::unique_ptr<Listener> Listen(const std::string& host, int port) override;

private:
    struct Forward;
    struct Datagram;

    void Loop();
    void Pass(Forward& forward, double now);
    void Deliver(double now);

    Network& _inner;
    Clock& _clock;
    LinkSimulator _up, _down;
    std::vector<std::unique_ptr<Forward>> _forwards;
    std::vector<Datagram> _inFlight;
    std::uint64_t _sent = 0;
    /// What each datagram is read into. Made once: the loop looks for datagrams two thousand times a second.
    Bytes _buffer;
    Traffic _traffic;
    mutable std::mutex _mutex;
    std::atomic<bool> _running = true;
    std::thread _thread;
};

}  // namespace tandor::relay
