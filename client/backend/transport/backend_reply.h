#pragma once

#include "client/backend/transport/server_response_typed.h"
#include "platform/base/log.h"

namespace tandor {

/// How one operation ended: the envelope, or why none came. Without one `errorCode` is `UNREADABLE_REPLY`.
template <class T>
struct BackendReply : ServerResponseTyped<T> {
    /// Whether the HTTP exchange succeeded, whatever the envelope says.
    bool delivered = false;
    /// The HTTP client's text; empty when delivered.
    std::string transportError;
    /// The reply as it came. Some result messages quote it; log lines do not.
    std::string text;

    static BackendReply Read(const GenericAsyncResponse<std::string>& exchange) {
        if (!exchange.Success) return {{.errorCode = UNREADABLE_REPLY}, false, exchange.Message};
        return {ServerResponseTyped<T>::Deserialize(exchange.Data), true, {}, exchange.Data};
    }

    bool Succeeded() const { return this->errorCode == 0; }
    bool SucceededWithData() const { return Succeeded() && this->data; }

    const ServerResponseTyped<T>& Envelope() const { return *this; }

    /// The usual message of a callback-style operation that was not delivered.
    std::string NetworkError() const { return "network error " + transportError; }

    /// Stands for the reply in log lines.
    std::string ToString() const {
        return delivered ? Format("errorCode={0} {1}", this->errorCode, this->description) : transportError;
    }

    /// The usual result of an awaitable operation. A success without its data counts as a failure.
    GenericAsyncResponse<T> ToResponse(std::string successMessage = {}, std::string errorMessage = {}) const {
        if (SucceededWithData()) return {true, std::move(successMessage), *this->data};
        return {false, delivered ? std::move(errorMessage) : transportError};
    }

    /// For an operation that cannot do without its data: a success that has none counts as unreadable.
    void RequireData() {
        if (Succeeded() && !this->data) this->errorCode = UNREADABLE_REPLY;
    }

    /// The same for a success whose data lacks this member.
    template <class Member>
    void RequireData(Member member) {
        if (Succeeded() && this->data && !((*this->data).*member)) this->data.reset();
        RequireData();
    }

    /// For an operation whose only result is the error code: a reply without one counts as unreadable.
    void RequireErrorCode() {
        if (Succeeded() && WholeEnvelope()["errorCode"].IsNull()) this->errorCode = UNREADABLE_REPLY;
    }

    /// The data of a success, and an empty record otherwise.
    T Result() const { return SucceededWithData() ? *this->data : T{}; }

    /// Null when no readable reply came.
    Json WholeEnvelope() const { return this->errorCode == UNREADABLE_REPLY ? Json() : Json::Parse(text); }

    /// The pattern that fits the outcome, filled with {0} the reply or the transport's error, {1} the error code and
    /// {2} the description.
    std::string Message(std::string_view success, std::string_view refused,
                        std::string_view lost = "network error {0}") const {
        return Fill(success, refused, lost, delivered ? text : transportError);
    }

    /// The same for the log, where only a summary stands for the reply.
    std::string LogLine(std::string_view success, std::string_view refused, std::string_view lost = {}) const {
        return Fill(success, refused, lost, ToString());
    }

    /// Logs that line, as an error unless the operation succeeded. An empty one is left out.
    void LogAnswer(std::string_view success, std::string_view refused, std::string_view lost = {}) const {
        const std::string line = LogLine(success, refused, lost);
        if (!line.empty()) Log::Write(Succeeded() ? LogLevel::Info : LogLevel::Error, line);
    }

    /// Logs the line of the outcome with the reply itself, as `Message` fills it in: only for the operations whose
    /// replies hold nothing secret.
    void LogReply(std::string_view success, std::string_view refused, std::string_view lost) const {
        Log::Write(Succeeded() ? LogLevel::Info : LogLevel::Error, Message(success, refused, lost));
    }

    /// For an operation to which only a lost reply is an error.
    void LogDelivery(std::string_view answered, std::string_view lost) const {
        Log::Write(delivered ? LogLevel::Info : LogLevel::Error, LogLine(answered, answered, lost));
    }

    /// The same with the reply itself, as `LogReply` writes it.
    void LogDeliveredReply(std::string_view answered, std::string_view lost) const {
        Log::Write(delivered ? LogLevel::Info : LogLevel::Error, Message(answered, answered, lost));
    }

private:
    std::string Fill(std::string_view success, std::string_view refused, std::string_view lost,
                     const std::string& reply) const {
        const std::string_view failure = delivered ? refused : lost;
        return Format(Succeeded() ? success : failure, reply, this->errorCode, this->description);
    }
};

/// The data of the replies that wrap their list in an object.
template <class T>
struct ItemList {
    std::optional<std::vector<T>> items;
    BOOST_DESCRIBE_CLASS(ItemList, (), (items), (), ())
};

/// The list of a success, and an empty one otherwise. A success without its list becomes unreadable.
template <class T>
std::vector<T> RequireItems(BackendReply<ItemList<T>>& reply) {
    reply.RequireData(&ItemList<T>::items);
    return reply.Result().items.value_or(std::vector<T>());
}

/// A request body of one text.
inline std::string BodyOf(const std::string& key, const std::string& value) {
    return Json::Object({{key, value}}).ToString();
}

}  // namespace tandor
