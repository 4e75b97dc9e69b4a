#pragma once

#include "client/backend/transport/server_response_typed.h"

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
};

}  // namespace tandor
