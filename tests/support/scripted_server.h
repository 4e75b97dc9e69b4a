#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/http/message.h"

namespace tandor::test {

/// What a ScriptedServer answers.
struct ScriptedReply {
    enum class Fault {
        None,
        /// Closes the connection without a reply.
        HangUp,
        /// Sends half of the body that it announced.
        CutShort,
        /// Sends nothing until ScriptedServer::ReleaseHeldReplies.
        Hold,
    };

    std::string body;
    int status = 200;
    std::vector<HttpHeader> headers;
    Fault fault = Fault::None;
};

/// What a ScriptedServer was sent.
struct ReceivedRequest {
    std::string method;
    /// With its query, if any.
    std::string path;
    /// In the order of their arrival.
    std::vector<HttpHeader> headers;
    std::string body;

    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

/// A web server on a free loopback port that answers from a script and records what it was sent. It speaks on a bare
/// socket, so that it sees the order of headers and can break the protocol on purpose.
///
///     ScriptedServer server;
///     server.On("/health", {.status = 503}).On("/health", {"ok"});
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    /// Such as "http://127.0.0.1:40123/health".
    std::string Url(std::string_view path = "") const;

    /// Queues a reply for a path, whatever the query. Once it is used up the last one repeats, until more are queued.
    /// A path without replies gives status 404.
    ScriptedServer& On(const std::string& path, ScriptedReply reply);
    /// Replies to `prefix` followed by each file's path with the file.
    void ServeFolder(const std::string& prefix, const std::string& folder);
    void ReleaseHeldReplies();
    /// Refuses connections from now on.
    void Stop();

    std::vector<ReceivedRequest> Requests() const;
    /// The requests to one path, whatever their query.
    std::vector<ReceivedRequest> Requests(std::string_view path) const;

private:
    struct Script {
        std::deque<ScriptedReply> queued;
        ScriptedReply last{.status = 404};
    };

    void Serve(int connection);

    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Script> _scripts;
    std::vector<ReceivedRequest> _requests;
    std::vector<std::pair<int, ScriptedReply>> _held;
    std::thread _thread;
};

}  // namespace tandor::test
