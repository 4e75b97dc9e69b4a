#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/engine/http/message.h"

namespace tandor {

/// One request as libcurl sees it. It is under way for as long as it exists.
class HttpTransfer {
public:
    /// Throws std::invalid_argument for an address, method or header that may not be sent.
    HttpTransfer(CURLM* multi, HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    static HttpTransfer& Of(CURL* handle);

    std::int64_t ReceivedBytes() const { return static_cast<std::int64_t>(_response.body.size()); }

    void End(CURLcode code) { _endCode = code; }
    bool HasEnded() const { return _endCode.has_value(); }
    /// Call once, when it has ended.
    HttpResponse TakeResponse();

private:
    template <class T>
    void Set(CURLoption option, T value);
    void SetAddress();
    void SetMethodAndBody();
    void SetHeaders();
    void AddHeaderLine(const std::string& line);

    template <bool (HttpTransfer::*Receive)(std::string_view)>
    static std::size_t Deliver(char* bytes, std::size_t, std::size_t count, void* transfer);
    bool ReceiveHeaderLine(std::string_view line);
    bool ReceiveBody(std::string_view bytes);
    bool Refuse(std::string reason);
    int Status() const;

    CURLM* _multi;
    HttpRequest _request;
    HttpResponse _response;
    std::string _statusLine;
    std::optional<CURLcode> _endCode;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace tandor
