#pragma once

#include <string>
#include <string_view>

namespace tandor {

/// Builds web addresses.
class UriUtils {
public:
    /// Joins with one "/" between the two. Throws std::invalid_argument when either is empty.
    static std::string Concat(std::string baseUri, std::string_view relativePath);
};

}  // namespace tandor
