#pragma once

#include <optional>
#include <string>

namespace tandor {

/// An http or https address that has been checked.
struct WebAddress {
    /// None for any other scheme, and for a text with control characters or without a host.
    static std::optional<WebAddress> Parse(const std::string& text);

    /// With blanks escaped.
    std::string url;
    bool isSecure = false;
    bool isLoopback = false;
};

/// The text as one segment of a path or one value of a query: all but letters, digits and "-._~" is escaped.
std::string PercentEncode(const std::string& text);

}  // namespace tandor
