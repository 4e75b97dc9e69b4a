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

    static BackendReply Read(const GenericAsyncResponse<std::string>& exchange) {
        if (!exchange.Success) return {{.errorCode = UNREADABLE_REPLY}, false, exchange.Message};
        return {ServerResponseTyped<T>::Deserialize(exchange.Data), true, {}};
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

    /// The data of a success, and an empty record otherwise.
    T Result() const { return SucceededWithData() ? *this->data : T{}; }

    /// Null when no reply came.
    Json WholeEnvelope() const { return delivered ? ToJson(Envelope()) : Json(); }

    /// The pattern that fits the outcome, filled with {0} the reply or the transport's error, {1} the error code and
    /// {2} the description.
    std::string Message(std::string_view success, std::string_view refused,
                        std::string_view lost = "network error {0}") const {
        return Format(Succeeded() ? success : delivered ? refused : lost, *this, this->errorCode, this->description);
    }

    /// Logs that message, as an error unless the operation succeeded. An empty one is left out.
    void LogAnswer(std::string_view success, std::string_view refused, std::string_view lost = {}) const {
        const std::string line = Message(success, refused, lost);
        if (!line.empty()) Log::Write(Succeeded() ? LogLevel::Info : LogLevel::Error, line);
    }

    /// For an operation to which only a lost reply is an error.
    void LogDelivery(std::string_view answered, std::string_view lost) const {
        Log::Write(delivered ? LogLevel::Info : LogLevel::Error, Message(answered, answered, lost));
    }
};

/// The data of the replies that wrap their list in an object.
template <class T>
struct ItemList {
    std::vector<T> items;
    BOOST_DESCRIBE_CLASS(ItemList, (), (items), (), ())
};

/// A request body of one text.
inline std::string BodyOf(const std::string& key, const std::string& value) {
    return Format("{{0}:{1}}", WriteJson(key), WriteJson(value));
}

}  // namespace tandor
