/*
 * Answers HTTP requests on a loopback port with replies that a test has queued by path. One thread
 * accepts a connection, reads its request, records it, picks the reply and closes the connection,
 * or keeps it open for a held reply; the next connection waits until that is done. The test's
 * calls share the scripts, the recorded requests and the held connections with that thread through
 * one mutex. Stopping ends the thread first and then drops what is still held.
 */
#include "tests/support/scripted_server.h"

#include <csignal>
#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/files.h"

namespace tandor::test {
namespace {

using Fault = ScriptedReply::Fault;

/// How long a client that has stopped sending or reading can hold the server up.
constexpr timeval PATIENCE{.tv_sec = 5};

// Without a question mark `find` gives `npos`, and the whole path is kept.
std::string WithoutQuery(const std::string& path) {
    return path.substr(0, path.find('?'));
}

// False when the client has closed, the socket has failed or the receive timeout has passed; the
// callers treat these alike.
bool ReceiveMore(int connection, std::string& bytes) {
    char chunk[4096];
    const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
    if (count > 0) bytes.append(chunk, count);
    return count > 0;
}

ReceivedRequest ParseHead(const std::string& head) {
    ReceivedRequest request;
    std::istringstream lines(head);
    std::string line;
    // The final `getline` swallows the HTTP version and the line's end, so the loop starts at the
    // first header.
    std::getline(lines >> request.method >> request.path, line);
    while (std::getline(lines >> std::ws, line, '\r')) {
        const std::size_t colon = line.find(':');
        // Skips the colon and one space. For "Host: a" the colon is at 4 and the value starts at
        // 6; for "X:" the start is held at the size, 2, which gives an empty value.
        request.headers.push_back({line.substr(0, colon), line.substr(std::min(colon + 2, line.size()))});
    }
    return request;
}

std::optional<ReceivedRequest> Receive(int connection) {
    std::string bytes;
    std::size_t headEnd = 0;
    while ((headEnd = bytes.find("\r\n\r\n")) == bytes.npos) {
        if (!ReceiveMore(connection, bytes)) return std::nullopt;
    }
    ReceivedRequest request = ParseHead(bytes.substr(0, headEnd));
    // The read that completed the head may have brought part of the body along, so the loop below
    // fetches only the remainder. Without a `Content-Length` the body counts as complete.
    request.body = bytes.substr(headEnd + 4);
    while (request.body.size() < std::stoul(request.Header("Content-Length").value_or("0"))) {
        if (!ReceiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

void AnswerAndClose(int connection, const ScriptedReply& reply) {
    std::ostringstream message;
    message << "HTTP/1.1 " << reply.status << " Scripted\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) message << name << ": " << value << "\r\n";
    // Announces the full size even when the body is cut short: of 10 bytes 5 are sent before the
    // close, so the client can tell that some are missing.
    message << "Content-Length: " << reply.body.size() << "\r\n\r\n";
    message << (reply.fault == Fault::CutShort ? reply.body.substr(0, reply.body.size() / 2) : reply.body);
    // `MSG_NOSIGNAL` keeps a client that has already gone from ending the test's process with
    // SIGPIPE.
    if (reply.fault != Fault::HangUp) send(connection, message.view().data(), message.view().size(), MSG_NOSIGNAL);
    close(connection);
}

}  // namespace

ScriptedServer::ScriptedServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, so the system picks a free one, and `getsockname` reads it
    // back.
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
        // A fuzzer's timer would otherwise interrupt the socket calls, which ends the loop.
        sigset_t timer;
        sigemptyset(&timer);
        sigaddset(&timer, SIGALRM);
        pthread_sigmask(SIG_BLOCK, &timer, nullptr);

        for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) Serve(connection);
    });
}

ScriptedServer::~ScriptedServer() {
    // The thread has to end before the listener is closed, as it may still be accepting on it.
    Stop();
    close(_listener);
}

std::string ScriptedServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

// Replies to one path are used in the order of these calls, which can be chained.
ScriptedServer& ScriptedServer::On(const std::string& path, ScriptedReply reply) {
    const std::lock_guard lock(_mutex);
    _scripts[path].queued.push_back(std::move(reply));
    return *this;
}

void ScriptedServer::ServeFolder(const std::string& prefix, const std::string& folder) {
    for (const std::string& path : ListFiles(folder)) On(prefix + path, {ReadFile(folder + "/" + path).value()});
}

void ScriptedServer::ReleaseHeldReplies() {
    const std::lock_guard lock(_mutex);
    // Each held client gets its reply now, complete with any headers and body it was given.
    for (const auto& [connection, reply] : _held) AnswerAndClose(connection, reply);
    _held.clear();
}

void ScriptedServer::Stop() {
    // Makes a second call do nothing, such as the destructor's after a test has stopped the
    // server.
    if (!_thread.joinable()) return;
    // On Linux this wakes the thread from `accept4` with an error, which ends its loop and lets
    // the join return.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    for (const auto& [connection, reply] : _held) close(connection);
    _held.clear();
}

std::vector<ReceivedRequest> ScriptedServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<ReceivedRequest> ScriptedServer::Requests(std::string_view path) const {
    auto requests = Requests();
    std::erase_if(requests, [path](const ReceivedRequest& request) { return WithoutQuery(request.path) != path; });
    return requests;
}

void ScriptedServer::Serve(int connection) {
    for (int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(connection, SOL_SOCKET, option, &PATIENCE, sizeof PATIENCE);
    // Reads before taking the mutex, so a slow client does not block the test's own calls.
    const auto request = Receive(connection);
    if (!request) return AnswerAndClose(connection, {.fault = Fault::HangUp});

    std::unique_lock lock(_mutex);
    _requests.push_back(*request);
    Script& script = _scripts[WithoutQuery(request->path)];
    // The last reply stays in force once the queue is empty: with A and B queued, three requests
    // get A, B and B. A path without a script gets a default reply.
    if (!script.queued.empty()) {
        script.last = std::move(script.queued.front());
        script.queued.pop_front();
    }
    const ScriptedReply reply = script.last;
    // Returns with the mutex still locked, since the list of held connections is shared. The
    // client waits until the reply is released or the server stops.
    if (reply.fault == Fault::Hold) return _held.push_back({connection, reply});
    // The reply is a copy, so it can be sent without the mutex.
    lock.unlock();
    AnswerAndClose(connection, reply);
}

}  // namespace tandor::test
