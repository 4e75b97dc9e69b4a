#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "sandbox/http/server.h"
#include "tests/support/patience.h"

namespace tandor::test {
namespace {

using namespace std::chrono_literals;
using sandbox::HttpServer;
using sandbox::Request;
using sandbox::Response;

/// A client that has begun its request and sends the rest slowly, or never.
class SlowClient {
public:
    explicit SlowClient(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    SlowClient(SlowClient&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ~SlowClient() {
        if (_socket >= 0) close(_socket);
    }

    bool Send(const std::string& bytes) const {
        return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Whether the server has let go of the connection by now: it has answered or closed it.
    bool IsLetGo() const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, 0) != 0;
    }

    /// Waits until the server has let go, sending a byte of the request each time that it waits in vain.
    bool TrickleUntilLetGo(const std::string& bytes) const {
        for (const char byte : bytes) {
            pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&watched, 1, 20) != 0) return true;
            if (!Send(std::string(1, byte))) return true;
        }
        return false;
    }

private:
    int _socket;
};

std::optional<Response> Answer(const Request& request) {
    return Response{.contentType = "text/plain", .body = request.path == "/health" ? "OK" : request.body};
}

int Health(int port, double seconds = 60) {
    httplib::Client client{"127.0.0.1", port};
    client.set_read_timeout(std::chrono::duration<double>(Patience(seconds)));
    const httplib::Result result = client.Get("/health");
    return result ? result->status : 0;
}

TEST(HttpServer, ClientsThatSendSlowlyDelayNoOther) {
    HttpServer server(0, 1h);
    server.Start(Answer);
    std::vector<SlowClient> slow;
    for (int i = 0; i < 100; ++i) {
        slow.emplace_back(server.Port());
        slow.back().Send(i % 2 ? "GET /health HTTP/1.1\r\nHost: x\r\n"
                               : "POST /echo HTTP/1.1\r\nContent-Length: 9\r\n\r\nab");
    }
    EXPECT_EQ(Health(server.Port()), 200);
    // Each slow one still has its own thread, which waits for it.
    for (const SlowClient& client : slow) EXPECT_FALSE(client.IsLetGo());
    slow.clear();
}

bool AllLetGo(const std::vector<SlowClient>& clients) {
    return std::ranges::all_of(clients, &SlowClient::IsLetGo);
}

/// Whether this process may hold `count` more files open, once its limit is raised as far as it may be.
bool CanOpen(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t wanted = count + 256;
    if (limit.rlim_cur >= wanted) return true;
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur == wanted;
}

TEST(HttpServer, ConnectionsThatSendNothingHoldNoThreadAndDelayNoStop) {
    // More connections than the server has threads, where a thread given one would wait an hour for its request.
    constexpr int SILENT = 600;
    if (!CanOpen(2 * SILENT)) GTEST_SKIP() << "this process may not open enough files";
    HttpServer server(0, 1h);
    server.Start(Answer);
    std::vector<SlowClient> silent;
    for (int i = 0; i < SILENT; ++i) silent.emplace_back(server.Port());

    EXPECT_EQ(Health(server.Port(), 10), 200);
    EXPECT_FALSE(AllLetGo(silent));

    std::thread stopping([&server] { server.Stop(); });
    EXPECT_NO_THROW(WaitOnTheClock([&silent] { return AllLetGo(silent); }, 10, "the silent connections to be closed"));
    silent.clear();
    stopping.join();
}

TEST(HttpServer, ARequestThatTricklesPastItsTimeIsDropped) {
    HttpServer server(0, 100ms);
    server.Start(Answer);
    std::string manyHeaders = "GET /health HTTP/1.1\r\n";
    while (manyHeaders.size() < 2000) manyHeaders += "X: 1\r\n";
    std::string body = "POST /echo HTTP/1.1\r\nContent-Length: 2000\r\n\r\n";
    body.resize(2000, 'x');

    for (const std::string& request : {manyHeaders, body}) {
        const SlowClient client(server.Port());
        EXPECT_TRUE(client.TrickleUntilLetGo(request)) << request.substr(0, 20);
    }
    std::vector<SlowClient> silent;
    silent.emplace_back(server.Port());
    EXPECT_NO_THROW(WaitOnTheClock([&silent] { return AllLetGo(silent); }, 10, "a silent connection to be closed"));
    EXPECT_EQ(Health(server.Port()), 200);
}

}  // namespace
}  // namespace tandor::test
