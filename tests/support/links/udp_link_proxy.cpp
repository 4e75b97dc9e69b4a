/*
 * Relays UDP datagrams between local clients and their targets through loopback sockets, holding
 * each one back for as long as a link simulator says. `Front` opens a socket for a new target and
 * hands out its port. The proxy's thread then repeats two steps: `Pass` reads what has come in and
 * queues what the link does not lose, and `Deliver` sends what is due. `_mutex` guards the
 * forwards, the simulators, the queue and the counters, which that thread shares with callers.
 */
#include "tests/support/links/udp_link_proxy.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tandor::relay {
namespace {

constexpr std::size_t MAX_DATAGRAM = 65536;

int OpenSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0) throw std::runtime_error("The link proxy cannot open a socket");
    // Non-blocking, since one thread polls the sockets in turn and a quiet one must not hold up
    // the rest.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        close(socket);
        throw std::runtime_error("The link proxy cannot bind a socket");
    }
    return socket;
}

// The socket was bound to port 0, so the system chose the port and it has to be asked for.
int PortOf(int socket) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin_port);
}

// The 32 address bits sit above the 16 port bits, so two clients never share a key. Both stay in
// network byte order, which is enough for comparing.
std::uint64_t KeyOf(const sockaddr_in& address) {
    return (std::uint64_t{address.sin_addr.s_addr} << 16) | address.sin_port;
}

}  // namespace

// A datagram on its way: the socket it will leave through, and where to. `order` settles which
// goes first when two arrive at the same moment.
struct UdpLinkProxy::Datagram {
    double arrival = 0;
    std::uint64_t order = 0;
    int socket = -1;
    sockaddr_in to{};
    Bytes bytes;
};

/// One target: a port that clients send to, and for each client a socket of its own towards the target.
struct UdpLinkProxy::Forward {
    // A socket for each client gives the target a different source port for each, and tells the
    // proxy whose reply it is reading.
    struct Client {
        sockaddr_in address{};
        int socket = -1;
    };

    Address target;
    sockaddr_in targetAddress{};
    int socket = -1;
    std::map<std::uint64_t, Client> clients;

    ~Forward() {
        close(socket);
        for (const auto& [key, client] : clients) close(client.socket);
    }
};

UdpLinkProxy::UdpLinkProxy(Network& inner, LinkConditions conditions, Clock& clock)
    : _inner(inner), _clock(clock), _buffer(MAX_DATAGRAM) {
    SetConditions(conditions);
    // Started last, because the loop uses the conditions and the other members at once.
    _thread = std::thread([this] { Loop(); });
}

UdpLinkProxy::~UdpLinkProxy() {
    _running = false;
    // The loop ends after its current round. Whatever is still in flight is dropped.
    _thread.join();
}

UdpLinkProxy::Traffic UdpLinkProxy::Counted() const {
    const std::scoped_lock lock(_mutex);
    return _traffic;
}

void UdpLinkProxy::SetConditions(LinkConditions conditions) {
    const std::scoped_lock lock(_mutex);
    _up.SetConditions(conditions);
    // Another seed for the way down, so that both ways do not share one: seed 7 gives 7 up and 8
    // down.
    conditions.seed += 1;
    _down.SetConditions(conditions);
}

void UdpLinkProxy::Cut(double seconds) {
    const std::scoped_lock lock(_mutex);
    _up.Cut(_clock.Seconds(), seconds);
    _down.Cut(_clock.Seconds(), seconds);
}

Address UdpLinkProxy::Front(const Address& target) {
    const std::scoped_lock lock(_mutex);
    for (const auto& forward : _forwards) {
        if (forward->target == target) return {"127.0.0.1", PortOf(forward->socket)};
    }
    auto forward = std::make_unique<Forward>();
    forward->target = target;
    forward->targetAddress.sin_family = AF_INET;
    forward->targetAddress.sin_port = htons(static_cast<std::uint16_t>(target.port));
    // A host that is not a numeric IPv4 address comes back unchanged, so its traffic goes past the
    // proxy.
    if (inet_pton(AF_INET, target.host.c_str(), &forward->targetAddress.sin_addr) != 1) return target;
    forward->socket = OpenSocket();
    // Read before the move below, which leaves `forward` empty.
    const Address front{"127.0.0.1", PortOf(forward->socket)};
    _forwards.push_back(std::move(forward));
    return front;
}

std::unique_ptr<Connection> UdpLinkProxy::Connect(const Address& address) {
    return _inner.Connect(Front(address));
}

std::unique_ptr<Listener> UdpLinkProxy::Listen(const std::string& host, int port) {
    return _inner.Listen(host, port);
}

void UdpLinkProxy::Loop() {
    while (_running) {
        {
            const std::scoped_lock lock(_mutex);
            const double now = _clock.Seconds();
            for (auto& forward : _forwards) Pass(*forward, now);
            Deliver(now);
        }
        // Sleeps without the lock, so that callers get their turn.
        _clock.Sleep(0.0005);
    }
}

void UdpLinkProxy::Pass(Forward& forward, double now) {
    const auto schedule = [&](LinkSimulator& way, int socket, const sockaddr_in& to, Bytes bytes) {
        const std::optional<double> arrival = way.Datagram(now);
        if (!arrival) {
            ++_traffic.lostDatagrams;
            return;
        }
        if (*arrival > now) ++_traffic.delayedDatagrams;
        // Queued even when already due: `Deliver` runs later in the same round and sends it then.
        _inFlight.push_back({*arrival, _sent++, socket, to, std::move(bytes)});
    };
    Bytes& buffer = _buffer;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    // Reads until the socket has nothing more. An empty datagram gives 0 and is still passed on.
    // `size` is reset each time, because `recvfrom` overwrites it.
    for (ssize_t got; (got = recvfrom(forward.socket, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&from), &size)) >= 0;
         size = sizeof from) {
        auto& client = forward.clients[KeyOf(from)];
        if (client.socket < 0) {
            client.address = from;
            client.socket = OpenSocket();
        }
        // Counted before the link decides, so lost datagrams are included. A payload of 100 bytes
        // counts as 128.
        _traffic.upBytes += static_cast<std::uint64_t>(got) + IP_AND_UDP_HEADER_BYTES;
        ++_traffic.upDatagrams;
        schedule(_up, client.socket, forward.targetAddress, Bytes(buffer.begin(), buffer.begin() + got));
    }
    for (auto& [key, client] : forward.clients) {
        for (ssize_t got; (got = recv(client.socket, buffer.data(), buffer.size(), 0)) >= 0;) {
            _traffic.downBytes += static_cast<std::uint64_t>(got) + IP_AND_UDP_HEADER_BYTES;
            ++_traffic.downDatagrams;
            // Leaves through the front socket, so the client sees the reply come from the address
            // it sent to.
            schedule(_down, forward.socket, client.address, Bytes(buffer.begin(), buffer.begin() + got));
        }
    }
}

void UdpLinkProxy::Deliver(double now) {
    // Sorting by arrival is what lets datagrams overtake each other: of two due at 1.010 and
    // 1.004, a round at 1.005 sends the second and keeps the first.
    std::ranges::sort(_inFlight, {}, [](const Datagram& each) { return std::pair(each.arrival, each.order); });
    auto due = _inFlight.begin();
    for (; due != _inFlight.end() && due->arrival <= now; ++due) {
        sendto(due->socket, due->bytes.data(), due->bytes.size(), 0, reinterpret_cast<const sockaddr*>(&due->to),
               sizeof due->to);
    }
    _inFlight.erase(_inFlight.begin(), due);
}

}  // namespace tandor::relay
