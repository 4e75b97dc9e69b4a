#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "sandbox/http/message.h"

namespace tandor::sandbox {

/// An HTTP server on 127.0.0.1 that hands every request to one function, on threads of its own.
class HttpServer {
public:
    /// Giving no response cuts the connection without a word.
    using Handler = std::function<std::optional<Response>(const Request&)>;

    /// A request whose headers and body have not all come by then, from the connection's accept, is dropped, so that a
    /// client that sends slowly holds a thread only so long. A real client sends its largest body in a fraction of it.
    static constexpr std::chrono::milliseconds READING_TIME{5'000};

    /// Takes the port, or a free one for 0. Throws when it is in use.
    explicit HttpServer(int port, std::chrono::milliseconds readingTime = READING_TIME);
    ~HttpServer();

    int Port() const { return _port; }

    void Start(Handler handler);

    /// Returns once the requests under way have been answered. Connections that have sent nothing yet, or wait for a
    /// thread, are closed at once.
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::thread _thread;
};

}  // namespace tandor::sandbox
