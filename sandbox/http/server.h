#pragma once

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

    /// Takes the port, or a free one for 0. Throws when it is in use.
    explicit HttpServer(int port);
    ~HttpServer();

    int Port() const { return _port; }

    void Start(Handler handler);

    /// Returns once the requests under way have been answered.
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::thread _thread;
};

}  // namespace tandor::sandbox
