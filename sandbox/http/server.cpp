#include "sandbox/http/server.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

namespace tandor::sandbox {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_CONNECTIONS = 512;
constexpr size_t MAX_BODY_BYTES = size_t{8} << 20;
constexpr std::chrono::seconds WRITE_TIMEOUT{5};

using SteadyClock = std::chrono::steady_clock;

/// The connection that this worker thread is serving.
thread_local socket_t servedSocket = INVALID_SOCKET;

Request Convert(const httplib::Request& from) {
    Request request{.method = from.method, .target = from.target, .path = from.path, .body = from.body};
    for (const auto& [name, value] : from.headers) {
        // The library files the two ends of the connection among the headers.
        if (name.starts_with("REMOTE_") || name.starts_with("LOCAL_")) continue;
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[lowerCase] = value;
    }
    return request;
}

void Send(const std::optional<Response>& response, httplib::Response& to) {
    if (!response) {
        shutdown(servedSocket, SHUT_RDWR);
        return;
    }
    to.status = response->status;
    to.set_content(response->body, response->contentType);
    if (!response->setCookie.empty()) to.set_header("Set-Cookie", response->setCookie);
}

/// Waits for the socket until the time given, and no longer.
bool Await(socket_t socket, short events, SteadyClock::time_point until) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now());
        if (left.count() <= 0) return false;
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::min<int64_t>(left.count(), INT32_MAX)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void DescribeEnd(socket_t socket, bool remote, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const int failed = remote ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                              : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char text[INET_ADDRSTRLEN] = "";
    if (failed == 0) inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = failed == 0 ? ntohs(address.sin_port) : 0;
}

/// A connection that has been accepted, and the time by which its request must have come whole.
struct Connection {
    socket_t socket = INVALID_SOCKET;
    SteadyClock::time_point readBy;
};

void Close(socket_t socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// A connection whose request must have come whole by its deadline, however slowly its bytes trickle in, so that a slow
/// client holds its thread only so long.
class DeadlineStream : public httplib::Stream {
public:
    explicit DeadlineStream(const Connection& connection) : _socket(connection.socket), _readBy(connection.readBy) {}

    bool is_readable() const override { return Await(_socket, POLLIN, _readBy); }
    bool is_writable() const override { return Await(_socket, POLLOUT, SteadyClock::now() + WRITE_TIMEOUT); }

    ssize_t read(char* into, size_t size) override {
        if (!is_readable()) return -1;
        return recv(_socket, into, size, 0);
    }

    ssize_t write(const char* from, size_t size) override {
        if (!is_writable()) return -1;
        return send(_socket, from, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { DescribeEnd(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { DescribeEnd(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    socket_t _socket;
    SteadyClock::time_point _readBy;
};

/// A thread for each connection whose request has begun to come, started when none is idle, so that connections that
/// are slow to send the rest delay no other. Beyond MAX_CONNECTIONS at once, a connection waits for a thread, and is
/// closed unserved if its time runs out before one is free.
class ConnectionThreads {
public:
    using Serve = std::function<void(const Connection&)>;

    explicit ConnectionThreads(Serve serve) : _serve(std::move(serve)) {}
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;
    ~ConnectionThreads() { Stop(); }

    void Take(const Connection& connection) {
        const std::scoped_lock lock(_mutex);
        if (_stopping) {
            Close(connection.socket);
            return;
        }
        _waiting.push_back(connection);
        if (_waiting.size() > _idle && _threads.size() < MAX_CONNECTIONS) {
            try {
                _threads.emplace_back([this] { Work(); });
                return;
            } catch (const std::system_error&) {
                // Out of threads, the connection waits for one of those that there are.
            }
        }
        _wake.notify_one();
    }

    /// Returns once the connections that threads have taken up are served. Those still waiting for one are closed.
    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
            for (const Connection& connection : _waiting) Close(connection.socket);
            _waiting.clear();
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            if (thread.joinable()) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            --_idle;
            if (_stopping) return;
            const Connection connection = _waiting.front();
            _waiting.pop_front();
            lock.unlock();
            if (SteadyClock::now() < connection.readBy)
                _serve(connection);
            else
                Close(connection.socket);
            lock.lock();
        }
    }

    Serve _serve;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Connection> _waiting;
    std::vector<std::thread> _threads;
    size_t _idle = 0;
    bool _stopping = false;
};

/// Holds the connections that have sent nothing yet, all on one thread, until their request begins to come or their
/// time runs out, so that clients that connect and keep silent take no thread from those that send.
class SilentConnections {
public:
    using Ready = std::function<void(const Connection&)>;

    explicit SilentConnections(Ready ready) : _ready(std::move(ready)) {
        if (pipe2(_bell, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot watch connections");
        _thread = std::thread([this] { Watch(); });
    }
    SilentConnections(const SilentConnections&) = delete;
    SilentConnections& operator=(const SilentConnections&) = delete;
    ~SilentConnections() {
        Stop();
        close(_bell[0]);
        close(_bell[1]);
    }

    void Admit(const Connection& connection) {
        {
            const std::scoped_lock lock(_mutex);
            if (_stopping) {
                Close(connection.socket);
                return;
            }
            _admitted.push_back(connection);
        }
        Ring();
    }

    /// Closes at once the connections that are still silent.
    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            if (_stopping) return;
            _stopping = true;
        }
        Ring();
        _thread.join();
    }

private:
    /// Wakes the watching thread. A full pipe wakes it as well.
    void Ring() const {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(_bell[1], &byte, 1);
    }

    void Watch() {
        // The bell comes first, and never falls due.
        std::vector<pollfd> watched{{.fd = _bell[0], .events = POLLIN, .revents = 0}};
        std::vector<SteadyClock::time_point> readBy{SteadyClock::time_point::max()};
        for (;;) {
            {
                const std::scoped_lock lock(_mutex);
                if (_stopping) {
                    for (const Connection& connection : _admitted) Close(connection.socket);
                    _admitted.clear();
                    break;
                }
                for (const Connection& connection : _admitted) {
                    watched.push_back({.fd = connection.socket, .events = POLLIN, .revents = 0});
                    readBy.push_back(connection.readBy);
                }
                _admitted.clear();
            }
            const SteadyClock::time_point due = *std::ranges::min_element(readBy);
            int timeout = -1;
            if (due != SteadyClock::time_point::max()) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()).count();
                timeout = static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
            }
            // A failed wait is as one that timed out: the connections that are due are closed all the same.
            poll(watched.data(), watched.size(), timeout);
            char rung[64];
            while (read(_bell[0], rung, sizeof rung) > 0) {
            }
            watched.front().revents = 0;

            const SteadyClock::time_point now = SteadyClock::now();
            size_t kept = 1;
            for (size_t i = 1; i < watched.size(); ++i) {
                if (watched[i].revents != 0) {
                    _ready({.socket = watched[i].fd, .readBy = readBy[i]});
                } else if (readBy[i] <= now) {
                    Close(watched[i].fd);
                } else {
                    watched[kept] = watched[i];
                    readBy[kept] = readBy[i];
                    ++kept;
                }
            }
            watched.resize(kept);
            readBy.resize(kept);
        }
        for (size_t i = 1; i < watched.size(); ++i) Close(watched[i].fd);
    }

    Ready _ready;
    int _bell[2] = {-1, -1};
    std::mutex _mutex;
    std::vector<Connection> _admitted;
    bool _stopping = false;
    std::thread _thread;
};

/// Lets the library's accepting loop hand each connection over as soon as it is accepted, and stops what serves them
/// when that loop ends.
class HandOver : public httplib::TaskQueue {
public:
    explicit HandOver(std::function<void()> stop) : _stop(std::move(stop)) {}

    void enqueue(std::function<void()> work) override { work(); }
    void shutdown() override { _stop(); }

private:
    std::function<void()> _stop;
};

}  // namespace

/// Serves one request per connection. A connection's time to send its request runs from its accept, whether it waits
/// silent or for a thread, so that idle clients hold no thread, delay no other request, and delay a stop not at all.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(SteadyClock::duration readingTime)
        : _readingTime(readingTime),
          _threads([this](const Connection& connection) { Serve(connection); }),
          _silent([this](const Connection& connection) { _threads.Take(connection); }) {
        new_task_queue = [this] {
            return new HandOver([this] {
                _silent.Stop();
                _threads.Stop();
            });
        };
        set_payload_max_length(MAX_BODY_BYTES);
        set_tcp_nodelay(true);
        // The library's own options would let a second sandbox share the port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    ~Listener() override {
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    }

    /// The port that was taken, or -1.
    int Bind(int port) {
        if (port == 0)
            port = bind_to_any_port(LOOPBACK);
        else if (!bind_to_port(LOOPBACK, port))
            port = -1;
        // The library's backlog of five would make a burst of requests wait a second for a retransmission.
        if (port >= 0) ::listen(svr_sock_, SOMAXCONN);
        // A child process must not keep the port after this one has let go of it.
        if (port >= 0) fcntl(svr_sock_, F_SETFD, FD_CLOEXEC);
        return port;
    }

private:
    /// Called by the accepting loop for each connection as it is accepted, which is when its time starts.
    bool process_and_close_socket(socket_t socket) override {
        _silent.Admit({.socket = socket, .readBy = SteadyClock::now() + _readingTime});
        return true;
    }

    void Serve(const Connection& connection) {
        servedSocket = connection.socket;
        DeadlineStream stream(connection);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        Close(connection.socket);
    }

    SteadyClock::duration _readingTime;
    ConnectionThreads _threads;
    SilentConnections _silent;
};

HttpServer::HttpServer(int port, std::chrono::milliseconds readingTime)
    : _listener(std::make_unique<Listener>(readingTime)), _port(_listener->Bind(port)) {
    if (_port < 0) throw std::runtime_error("port " + std::to_string(port) + " is in use or not allowed");
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Handler handler) {
    const auto serve = [handle = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Send(handle(Convert(request)), response);
    };
    // A request without a body is answered before routing, where the library would wait for a POST's body.
    _listener->set_pre_routing_handler([serve](const httplib::Request& request, httplib::Response& response) {
        const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        if (request.method == "POST" && hasBody) return Listener::HandlerResponse::Unhandled;
        serve(request, response);
        return Listener::HandlerResponse::Handled;
    });
    _listener->Post(".*", serve);
    _thread = std::thread([this] { _listener->listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!_listener->is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
    if (!_thread.joinable()) return;
    _listener->stop();
    _thread.join();
}

}  // namespace tandor::sandbox
