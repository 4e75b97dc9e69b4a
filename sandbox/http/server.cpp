#include "sandbox/http/server.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>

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

/// A connection whose request must have come whole by a deadline, however slowly its bytes trickle in, so that a slow
/// client holds its thread only so long.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, SteadyClock::duration readingTime)
        : _socket(socket), _readBy(SteadyClock::now() + readingTime) {}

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

/// A thread for each connection, started when none is idle, so that connections that are slow to send their
/// requests delay no other. Beyond MAX_CONNECTIONS at once, a connection waits for a thread.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(work));
        if (_waiting.size() > _idle && _threads.size() < MAX_CONNECTIONS) {
            try {
                _threads.emplace_back([this] { Serve(); });
                return;
            } catch (const std::system_error&) {
                // Out of threads, the connection waits for one of those that there are.
            }
        }
        _wake.notify_one();
    }

    /// Returns once the connections that have come are served.
    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            --_idle;
            if (_waiting.empty()) return;
            const std::function<void()> work = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _waiting;
    std::vector<std::thread> _threads;
    size_t _idle = 0;
    bool _stopping = false;
};

}  // namespace

/// Serves one request per connection, so that an idle client holds a thread only until its request is due and delays
/// a stop no longer.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(SteadyClock::duration readingTime) : _readingTime(readingTime) {
        new_task_queue = [] { return new ConnectionThreads; };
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
    bool process_and_close_socket(socket_t socket) override {
        servedSocket = socket;
        DeadlineStream stream(socket, _readingTime);
        bool closed = false;
        const bool served = process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    SteadyClock::duration _readingTime;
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
