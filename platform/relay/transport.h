#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sim/sim_bit_stream.h"

namespace tandor::relay {

using sim::Bytes;
using sim::ByteSpan;

/// Where a server listens.
struct Address {
    std::string host;
    int port = 0;

    std::string ToString() const { return host + ":" + std::to_string(port); }
    bool operator==(const Address&) const = default;
};

enum class Channel : std::uint8_t {
    /// Arrives once and in order, however often it must be sent again.
    Reliable,
    /// May be lost, or overtaken by a later message.
    Unreliable,
};

enum class LinkState { Connecting, Open, Closed };

enum class CloseReason { None, InvalidAddress, Refused, Timeout, ClosedByPeer, ClosedHere };

/// A link that hears nothing for this long is given up. It is well above a long frame or a scene load.
constexpr double LINK_TIMEOUT_SECONDS = 8.0;

/// One end of a message link between two machines.
class Connection {
public:
    virtual ~Connection() = default;

    /// Takes in what has arrived and sends what is due. Nothing changes between calls.
    virtual void Pump() = 0;

    virtual LinkState State() const = 0;
    virtual CloseReason Reason() const = 0;

    /// Dropped unless the link is open.
    virtual void Send(Channel channel, ByteSpan message) = 0;

    /// The next message that has arrived, if any.
    virtual std::optional<Bytes> Receive() = 0;

    /// Ends the link after what was sent already; the other end sees `ClosedByPeer`.
    virtual void Close() = 0;

    virtual double RoundTripSeconds() const = 0;
};

/// A port on which a server takes connections.
class Listener {
public:
    virtual ~Listener() = default;

    /// Takes in what has arrived for this port and its connections, which must not outlive it.
    virtual void Pump() = 0;
    virtual std::unique_ptr<Connection> Accept() = 0;
    virtual int Port() const = 0;
};

/// Makes links, over a real network or a simulated one.
class Network {
public:
    virtual ~Network() = default;

    /// A link in the making: it opens, or closes with a reason, in a later `Pump`.
    virtual std::unique_ptr<Connection> Connect(const Address& address) = 0;

    /// Port 0 picks a free one. Throws `std::runtime_error` when the port cannot be had.
    virtual std::unique_ptr<Listener> Listen(const std::string& host, int port) = 0;
};

}  // namespace tandor::relay
