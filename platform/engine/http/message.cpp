/*
 * Scans the headers in order and returns a copy of the value, so a missing header (nullopt)
 * differs from an empty one.
 */
#include "platform/engine/http/message.h"

#include "platform/base/text.h"

namespace tandor {

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoreCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

}  // namespace tandor
