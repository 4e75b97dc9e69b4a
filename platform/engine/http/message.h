#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

namespace tandor {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

/// The value of the first header with this name, in any letter case.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

/// What to ask of a web server.
struct HttpRequest {
    /// An http or https address.
    std::string url;
    /// "GET" or "POST".
    std::string method = "GET";
    /// Sent in this order. No cookie is ever sent or kept unless it is here.
    std::vector<HttpHeader> headers;
    std::string body;
    /// For the whole exchange, on the device's own clock.
    double timeoutSeconds = 60;
    std::int64_t maxReplyBytes = 16'000'000;
};

enum class HttpOutcome {
    Success,
    /// No reply came: no such host, no connection or secure channel, or the time ran out.
    ConnectionError,
    /// The reply's status is 400 or above.
    ProtocolError,
    /// The reply was cut short, too large, or a redirect that cannot be followed.
    DataProcessingError,
};
BOOST_DESCRIBE_ENUM(HttpOutcome, Success, ConnectionError, ProtocolError, DataProcessingError)

/// How a request ended.
struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    /// 0 after a connection error.
    int status = 0;
    std::vector<HttpHeader> headers;
    /// Empty unless the reply arrived whole.
    std::string body;
    /// For people to read, such as "HTTP/1.1 404 Not Found". Empty on success.
    std::string error;

    bool Succeeded() const { return outcome == HttpOutcome::Success; }
    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

}  // namespace tandor
