/*
 * Draws from one seeded random stream to give each message an arrival time or to lose it. The same
 * calls in the same order therefore meet the same fates. Unreliable messages are treated as
 * datagrams, while for reliable ones loss and cuts turn into delay.
 */
#include "tests/support/links/link_simulator.h"

#include <algorithm>

namespace tandor::relay {

LinkSimulator::LinkSimulator(LinkConditions conditions) {
    SetConditions(conditions);
}

void LinkSimulator::SetConditions(LinkConditions conditions) {
    _conditions = conditions;
    // Restarts the random stream. A running cut and the last reliable arrival stay as they are.
    _state = conditions.seed * 0x9e3779b97f4a7c15 + 1;
}

void LinkSimulator::Cut(double now, double seconds) {
    _cutEnd = std::max(_cutEnd, now + seconds);
}

double LinkSimulator::Uniform() {
    // splitmix64, which gives the same numbers on every platform.
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

double LinkSimulator::Transit() {
    double seconds = _conditions.delaySeconds + _conditions.jitterSeconds * Uniform();
    if (Uniform() < _conditions.reordering) seconds += 4 * _conditions.jitterSeconds * Uniform();
    return seconds;
}

std::optional<double> LinkSimulator::Datagram(double now) {
    if (now < _cutEnd || Uniform() < _conditions.loss) return std::nullopt;
    return now + Transit();
}

std::optional<double> LinkSimulator::Message(double now, Channel channel) {
    if (channel == Channel::Unreliable) return Datagram(now);

    // A resend follows when the sender misses the acknowledgement, about a round trip later.
    double sent = std::max(now, _cutEnd);
    // With a delay of 0.05 and a jitter of 0.01, each resend adds 0.13 seconds. The cap ends the
    // loop even at a loss of 1.
    for (int resends = 0; resends < 20 && Uniform() < _conditions.loss; ++resends)
        sent += 2 * _conditions.delaySeconds + _conditions.jitterSeconds + 0.02;
    _lastReliable = std::max(_lastReliable, sent + Transit());
    return _lastReliable;
}

}  // namespace tandor::relay
