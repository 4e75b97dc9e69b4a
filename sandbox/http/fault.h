#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace tandor::sandbox {

/// A way for a request to go wrong on purpose. It strikes once unless told otherwise.
struct Fault {
    enum class Kind { Reply, Drop, LoseReply, Delay };

    /// Answers with this status and body, and does none of the request's work.
    static Fault Reply(int status, std::string body) { return {Kind::Reply, status, std::move(body)}; }
    static Fault Status(int status) { return Reply(status, R"({"errorCode":1,"description":"Scripted failure"})"); }
    static Fault Garbage() { return Reply(200, "<html>{] not JSON"); }
    static Fault ErrorCode(int code, const std::string& description = "Scripted refusal") {
        return Reply(200, R"({"errorCode":)" + std::to_string(code) + R"(,"description":")" + description + "\"}");
    }

    /// Cuts the connection before any work is done.
    static Fault Drop() { return {Kind::Drop}; }

    /// Does the work, then cuts the connection instead of answering.
    static Fault LoseReply() { return {Kind::LoseReply}; }

    /// Does the work at once, and answers when the sandbox's clock has moved on this far or the faults are cleared.
    static Fault Delay(int64_t seconds) { return {.kind = Kind::Delay, .delaySeconds = seconds}; }
    static Fault Hold() { return Delay(std::numeric_limits<int32_t>::max()); }

    Fault Times(int count) && {
        strikesLeft = count;
        return std::move(*this);
    }
    Fault Always() && { return std::move(*this).Times(std::numeric_limits<int>::max()); }

    /// Lets this many requests through first.
    Fault After(int count) && {
        passesLeft = count;
        return std::move(*this);
    }

    Kind kind = Kind::Reply;
    int status = 200;
    std::string body;
    int64_t delaySeconds = 0;
    int passesLeft = 0;
    int strikesLeft = 1;
};

}  // namespace tandor::sandbox
