#include "sandbox/http/server.h"

#include <algorithm>
#include <cctype>

#include <httplib.h>

namespace tandor::sandbox {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t WORKER_THREADS = 24;
constexpr size_t MAX_BODY_BYTES = size_t{8} << 20;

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

}  // namespace

/// Serves one request per connection, so that an idle client holds no thread and never delays a stop.
class HttpServer::Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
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
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                                   write_timeout_sec_, write_timeout_usec_, serve);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

HttpServer::HttpServer(int port) : _listener(std::make_unique<Listener>()), _port(_listener->Bind(port)) {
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
