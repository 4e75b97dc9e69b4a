/*
 * Checks web addresses with libcurl's URL parser and escapes text that goes into them.
 */
#include "platform/engine/http/web_address.h"

#include <memory>

#include <curl/curl.h>

namespace tandor {
namespace {

// libcurl allocates the part; it is freed once its text has been copied into the result. A missing
// part gives an empty string.
std::string GetPart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner(part, curl_free);
    return part;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(const std::string& text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Among these is the zero byte, which would cut the text short at `c_str()` below.
        if (c < ' ' || c == 0x7F) return std::nullopt;
        escaped += c == ' ' ? "%20" : std::string(1, static_cast<char>(c));
    }

    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // With no flags set, no scheme is guessed, so "example.com" alone is refused.
    if (curl_url_set(url.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const std::string scheme = GetPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;

    const std::string host = GetPart(url.get(), CURLUPART_HOST);
    // The escaped input is kept as it was written, not put together again from the parsed parts.
    return WebAddress{.url = escaped,
                      .isSecure = scheme == "https",
                      .isLoopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]"};
}

std::string PercentEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped{
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free};
    // A null result means that escaping failed, and gives an empty string.
    return escaped ? escaped.get() : "";
}

}  // namespace tandor
