#pragma once

#include <cstdint>
#include <optional>

#include "platform/relay/transport.h"

namespace tandor::relay {

/// How a simulated link treats what crosses it, in each direction.
struct LinkConditions {
    double delaySeconds = 0;
    /// Each message takes up to this much longer, at random.
    double jitterSeconds = 0;
    /// The share of messages lost, from 0 to 1.
    double loss = 0;
    /// The share of messages held back by up to four times the jitter, so that later ones overtake them.
    double reordering = 0;
    std::uint64_t seed = 1;
};

/// Decides the fate of each message in one direction of a link: when it arrives, or that it is lost. Seeded, so a run
/// can be repeated.
class LinkSimulator {
public:
    explicit LinkSimulator(LinkConditions conditions = {});

    void SetConditions(LinkConditions conditions);
    const LinkConditions& Conditions() const { return _conditions; }

    /// Nothing crosses until `now + seconds`.
    void Cut(double now, double seconds);

    /// A datagram's arrival time, or none when it is lost.
    std::optional<double> Datagram(double now);

    /// A message's arrival time. A lost reliable message arrives late, as its resend would, and never before an
    /// earlier one.
    std::optional<double> Message(double now, Channel channel);

private:
    double Uniform();
    double Transit();

    LinkConditions _conditions;
    std::uint64_t _state = 0;
    double _cutEnd = -1;
    double _lastReliable = 0;
};

}  // namespace tandor::relay
