#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/backend/transport/generic_async_response.h"
#include "platform/base/json.h"

namespace tandor {

/// The `errorCode` of a reply that could not be read. The backend itself never sends it.
inline constexpr int UNREADABLE_REPLY = -1;

/// What stands for a reply in a log line: its size, never its text, which may hold a token.
std::string DescribeReply(std::string_view reply);
void LogUnreadableReply(const JsonError& error, std::string_view reply);

/// The envelope around every reply of the backend. An `errorCode` of 0 means success.
template <class T>
struct ServerResponseTyped {
    int errorCode = 0;
    std::string description;
    std::optional<T> data;

    /// Logs a reply that cannot be read, and gives `UNREADABLE_REPLY` and no data for it.
    static ServerResponseTyped Deserialize(std::string_view response) {
        try {
            return ReadJson<ServerResponseTyped>(response);
        } catch (const JsonError& error) {
            LogUnreadableReply(error, response);
            return {.errorCode = UNREADABLE_REPLY};
        }
    }

    std::string ToString() const {
        return Format("Data: {0}\nErrorCode: {1}\nDescription: {2}", data ? detail::DescribeData(*data) : "", errorCode,
                      description);
    }

    BOOST_DESCRIBE_CLASS(ServerResponseTyped, (), (errorCode, description, data), (), ())
};

}  // namespace tandor
