/*
 * Carries relay links through memory, timed by a clock that the caller supplies. Connecting builds
 * a pipe with two ends and queues it at the listener of that port, whose `Accept` hands out the
 * other end. Sending asks the simulator for an arrival time and files the packet under it, and the
 * receiver's `Pump` moves what is due into its inbox. So nothing arrives, opens or times out at an
 * end until somebody pumps. Hosts, listeners and connections share one state, whose mutex guards
 * all pipes.
 */
#include "tests/support/links/memory_network.h"

#include <array>
#include <deque>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tandor::relay {
namespace {

// No clock reading reaches infinity, so a time left at this value does not come due.
constexpr double NEVER = std::numeric_limits<double>::infinity();

struct Packet {
    Bytes bytes;
    bool closes = false;
};

/// One way through a link.
struct Direction {
    LinkSimulator simulator;
    // Sorted by arrival time, then by a running number, so packets due at the same moment keep the
    // order in which they were sent.
    std::map<std::pair<double, std::uint64_t>, Packet> inFlight;
};

/// The state of one end.
struct End {
    // `Cut`, `SetConditions` and `StrandFarEnds` find a host's links by this name on the opening
    // end.
    std::string host;
    LinkState state = LinkState::Connecting;
    CloseReason reason = CloseReason::None;
    double opensAt = NEVER;
    std::deque<Bytes> inbox;
};

struct Pipe {
    /// Both ends, the opening one first, and what travels towards each.
    std::array<End, 2> ends;
    // Side 0 reads from `towards[0]` and writes to `towards[1]`, and side 1 the other way round.
    std::array<Direction, 2> towards;
    double timesOutAt = NEVER;
};

}  // namespace

// Held by shared pointers, so connections and listeners may outlive the network object. The clock
// is only referenced and has to outlive them all.
struct MemoryNetwork::State {
    explicit State(const Clock& clock) : clock(clock) {}

    const Clock& clock;
    std::mutex mutex;
    std::map<int, std::deque<std::shared_ptr<Pipe>>> listeners;
    // Weak, so that a pipe lives only as long as a connection or a listener's queue holds it.
    std::vector<std::weak_ptr<Pipe>> pipes;
    std::map<std::string, LinkConditions, std::less<>> conditions;
    std::map<std::string, double, std::less<>> cutEnds;
    std::uint64_t order = 0;
    std::uint64_t links = 0;
    int nextPort = 40000;

    LinkConditions ConditionsOf(const std::string& host) {
        const auto found = conditions.find(host);
        return found == conditions.end() ? LinkConditions() : found->second;
    }
};

namespace {

class MemoryConnection final : public Connection {
public:
    MemoryConnection(std::shared_ptr<MemoryNetwork::State> state, std::shared_ptr<Pipe> pipe, int side)
        : _state(std::move(state)), _pipe(std::move(pipe)), _side(side) {}

    // The peer learns of a dropped connection as it would of a closed one. After an explicit
    // `Close` this does nothing.
    ~MemoryConnection() override { Close(); }

    void Pump() override {
        const std::scoped_lock lock(_state->mutex);
        const double now = _state->clock.Seconds();
        End& me = Me();
        if (me.state == LinkState::Closed) return;
        // Checked before opening and delivery, so a link past its limit delivers nothing more.
        // Whichever end pumps first closes both, but an end that had closed already keeps its own
        // reason.
        if (now >= _pipe->timesOutAt) {
            for (End& end : _pipe->ends) {
                if (end.state != LinkState::Closed)
                    end = {.host = end.host, .state = LinkState::Closed, .reason = CloseReason::Timeout};
            }
            return;
        }
        // Only the opening end gets here while connecting, since `Accept` opens the other one
        // itself.
        if (me.state == LinkState::Connecting && now >= me.opensAt) me.state = LinkState::Open;

        auto& inFlight = _pipe->towards[_side].inFlight;
        while (!inFlight.empty() && inFlight.begin()->first.first <= now) {
            Packet packet = std::move(inFlight.begin()->second);
            inFlight.erase(inFlight.begin());
            if (packet.closes) {
                me.state = LinkState::Closed;
                me.reason = CloseReason::ClosedByPeer;
                // Whatever would arrive after the close is dropped. Messages already in the inbox
                // stay, and `Receive` still hands them out.
                inFlight.clear();
                return;
            }
            me.inbox.push_back(std::move(packet.bytes));
        }
    }

    LinkState State() const override {
        const std::scoped_lock lock(_state->mutex);
        return Me().state;
    }

    CloseReason Reason() const override {
        const std::scoped_lock lock(_state->mutex);
        return Me().reason;
    }

    void Send(Channel channel, ByteSpan message) override {
        const std::scoped_lock lock(_state->mutex);
        // A message sent before the link opens or after it closes is dropped silently.
        if (Me().state != LinkState::Open) return;
        Post(channel, Packet{.bytes = Bytes(message.begin(), message.end())});
    }

    std::optional<Bytes> Receive() override {
        const std::scoped_lock lock(_state->mutex);
        std::deque<Bytes>& inbox = Me().inbox;
        if (inbox.empty()) return std::nullopt;
        Bytes message = std::move(inbox.front());
        inbox.pop_front();
        return message;
    }

    void Close() override {
        const std::scoped_lock lock(_state->mutex);
        End& me = Me();
        if (me.state == LinkState::Closed) return;
        me.state = LinkState::Closed;
        me.reason = CloseReason::ClosedHere;
        me.inbox.clear();
        // Sent as a reliable packet, so it does not overtake earlier reliable messages and loss
        // only delays it. `Post` does not look at the state, which is closed by now.
        Post(Channel::Reliable, Packet{.closes = true});
    }

    double RoundTripSeconds() const override {
        const std::scoped_lock lock(_state->mutex);
        const LinkConditions& conditions = _pipe->towards[0].simulator.Conditions();
        // Jitter averages half its value each way, so both ways together add it once: a delay of
        // 0.05 and a jitter of 0.01 give 0.11.
        return 2 * conditions.delaySeconds + conditions.jitterSeconds;
    }

private:
    End& Me() { return _pipe->ends[_side]; }
    const End& Me() const { return _pipe->ends[_side]; }

    // The caller must hold the mutex, which is not recursive. A packet without an arrival time is
    // lost and takes no number.
    void Post(Channel channel, Packet packet) {
        Direction& way = _pipe->towards[1 - _side];
        const std::optional<double> arrival = way.simulator.Message(_state->clock.Seconds(), channel);
        if (arrival) way.inFlight.emplace(std::pair(*arrival, _state->order++), std::move(packet));
    }

    std::shared_ptr<MemoryNetwork::State> _state;
    std::shared_ptr<Pipe> _pipe;
    int _side;
};

class MemoryListener final : public Listener {
public:
    MemoryListener(std::shared_ptr<MemoryNetwork::State> state, int port) : _state(std::move(state)), _port(port) {}

    ~MemoryListener() override {
        const std::scoped_lock lock(_state->mutex);
        // Links that nobody accepted end as refused for those who opened them. Accepted ones are
        // no longer in this queue and live on.
        for (const auto& pipe : _state->listeners[_port])
            pipe->ends[0] = {.state = LinkState::Closed, .reason = CloseReason::Refused};
        _state->listeners.erase(_port);
    }

    void Pump() override {}

    std::unique_ptr<Connection> Accept() override {
        const std::scoped_lock lock(_state->mutex);
        auto& pending = _state->listeners[_port];
        const double now = _state->clock.Seconds();
        for (auto pipe = pending.begin(); pipe != pending.end(); ++pipe) {
            // Hosts differ in delay, so a later entry may be ready before the first one.
            if ((*pipe)->ends[1].opensAt > now) continue;
            auto connection = std::make_unique<MemoryConnection>(_state, *pipe, 1);
            (*pipe)->ends[1].state = LinkState::Open;
            pending.erase(pipe);
            return connection;
        }
        return nullptr;
    }

    int Port() const override { return _port; }

private:
    std::shared_ptr<MemoryNetwork::State> _state;
    int _port;
};

}  // namespace

class MemoryNetwork::HostView final : public Network {
public:
    HostView(std::shared_ptr<State> state, std::string name) : _state(std::move(state)), _name(std::move(name)) {}

    std::unique_ptr<Connection> Connect(const Address& address) override {
        const std::scoped_lock lock(_state->mutex);
        const double now = _state->clock.Seconds();
        auto pipe = std::make_shared<Pipe>();
        LinkConditions conditions = _state->ConditionsOf(_name);
        // Each link gets its own random stream. From a seed of 1, the first link uses 1 and 2 for
        // its two directions, and the second 7920 and 7921.
        conditions.seed += 7919 * _state->links++;
        for (int side = 0; side < 2; ++side) {
            pipe->towards[side].simulator.SetConditions({conditions.delaySeconds, conditions.jitterSeconds,
                                                         conditions.loss, conditions.reordering,
                                                         conditions.seed + side});
        }
        pipe->ends[0].host = _name;
        pipe->ends[1].host = address.host;

        const auto listener = _state->listeners.find(address.port);
        const double cutEnd = _state->cutEnds[_name];
        // A failed attempt still returns a connection, closed from the start, whose `Reason` tells
        // why.
        if (address.host.empty() || address.port <= 0 || address.port > 65535) {
            pipe->ends[0] = {.state = LinkState::Closed, .reason = CloseReason::InvalidAddress};
        } else if (listener == _state->listeners.end()) {
            pipe->ends[0] = {.state = LinkState::Closed, .reason = CloseReason::Refused};
        } else if (cutEnd - now > LINK_TIMEOUT_SECONDS) {
            // The pipe is not queued, so the listener does not see it, and the opening end stays
            // connecting until the time-out.
            pipe->timesOutAt = now + LINK_TIMEOUT_SECONDS;
        } else {
            // An attempt during a cut waits for its end. At 10 with a cut until 12 and a delay of
            // 0.05, the listener can accept at 12.05 and the opening end opens at 12.1.
            const double start = std::max(now, cutEnd);
            pipe->ends[1].opensAt = start + conditions.delaySeconds;
            pipe->ends[0].opensAt = start + 2 * conditions.delaySeconds;
            for (Direction& way : pipe->towards) way.simulator.Cut(now, cutEnd - now);
            listener->second.push_back(pipe);
        }
        _state->pipes.push_back(pipe);
        return std::make_unique<MemoryConnection>(_state, pipe, 0);
    }

    std::unique_ptr<Listener> Listen(const std::string&, int port) override {
        const std::scoped_lock lock(_state->mutex);
        // Port 0 asks for a free one, counted up from 40000.
        if (port == 0) {
            while (_state->listeners.contains(_state->nextPort)) ++_state->nextPort;
            port = _state->nextPort++;
        }
        // Ports belong to the whole network and not to a host, so two hosts cannot listen on the
        // same one.
        if (!_state->listeners.try_emplace(port).second) throw std::runtime_error("The port is taken already");
        return std::make_unique<MemoryListener>(_state, port);
    }

private:
    std::shared_ptr<State> _state;
    std::string _name;
};

MemoryNetwork::MemoryNetwork(const Clock& clock) : _state(std::make_shared<State>(clock)) {}

MemoryNetwork::~MemoryNetwork() = default;

Network& MemoryNetwork::Host(const std::string& name) {
    const std::scoped_lock lock(_hostsMutex);
    // The same name gives the same view, which lives as long as this network.
    auto& host = _hosts[name];
    if (!host) host = std::make_unique<HostView>(_state, name);
    return *host;
}

void MemoryNetwork::SetConditions(const std::string& host, LinkConditions conditions) {
    const std::scoped_lock lock(_state->mutex);
    // Stored for later links, and then applied to those that the host has opened. Packets under
    // way keep their arrival times.
    _state->conditions[host] = conditions;
    std::erase_if(_state->pipes, [](const auto& pipe) { return pipe.expired(); });
    for (const auto& weak : _state->pipes) {
        const auto pipe = weak.lock();
        if (pipe->ends[0].host != host) continue;
        for (int side = 0; side < 2; ++side) {
            LinkConditions each = conditions;
            each.seed += side;
            pipe->towards[side].simulator.SetConditions(each);
        }
    }
}

void MemoryNetwork::Cut(const std::string& host, double seconds) {
    const std::scoped_lock lock(_state->mutex);
    const double now = _state->clock.Seconds();
    // Remembered for links opened during the cut. A shorter cut does not end a longer one early.
    _state->cutEnds[host] = std::max(_state->cutEnds[host], now + seconds);
    std::erase_if(_state->pipes, [](const auto& pipe) { return pipe.expired(); });
    for (const auto& weak : _state->pipes) {
        const auto pipe = weak.lock();
        if (pipe->ends[0].host != host) continue;
        for (Direction& way : pipe->towards) way.simulator.Cut(now, seconds);
        // A cut longer than the limit closes the link once the limit has passed, and a time-out
        // already set for earlier stands.
        if (seconds > LINK_TIMEOUT_SECONDS) pipe->timesOutAt = std::min(pipe->timesOutAt, now + LINK_TIMEOUT_SECONDS);
    }
}

void MemoryNetwork::StrandFarEnds(const std::string& host) {
    const std::scoped_lock lock(_state->mutex);
    std::erase_if(_state->pipes, [](const auto& pipe) { return pipe.expired(); });
    for (const auto& weak : _state->pipes) {
        const auto pipe = weak.lock();
        if (pipe->ends[0].host != host || pipe->ends[0].state == LinkState::Closed) continue;
        // No closing packet is sent, so the far end still takes the link for open. What was under
        // way to it still arrives.
        pipe->ends[0] = {.host = host, .state = LinkState::Closed, .reason = CloseReason::Timeout};
        pipe->towards[0].inFlight.clear();
    }
}

}  // namespace tandor::relay
