/*
 * Carries one HTTP exchange on a libcurl easy handle that is attached to a multi handle owned
 * elsewhere. The constructor checks the request, sets the options and attaches the handle last.
 * While the multi handle is driven, libcurl calls `Deliver`, which passes header lines and pieces
 * of the body to the receive methods, and these fill `_response`. Once `End` has recorded the
 * result code, `TakeResponse` works out the outcome from it and the status. libcurl keeps raw
 * pointers to this object and its request body, so the object must not move.
 */
#include "platform/engine/http/transfer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/engine/http/web_address.h"

namespace tandor {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr std::size_t MAX_REPLY_HEADERS = 200;
// Longer timeouts are cut to this, which is 3,600,000 ms and fits a 32-bit long.
constexpr double MAX_TIMEOUT_SECONDS = 3600;
/// libcurl reads a bounded number of buffers in one call, and it is called once a frame.
constexpr long RECEIVE_BUFFER_BYTES = 512 * 1024;

// A line break inside a value would end the header early and start another one, so control
// characters other than tab are refused.
bool IsSendable(const HttpHeader& header) {
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t'; };
    return !header.name.empty() && std::all_of(header.name.begin(), header.name.end(), isNameCharacter) &&
           std::none_of(header.value.begin(), header.value.end(), isControl);
}

// These codes give status 0 even if a status line had arrived: a 200 reply that times out halfway
// through its body counts as a connection error.
bool IsConnectionFault(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_GOT_NOTHING: return true;
        default: return false;
    }
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
    SetAddress();
    SetMethodAndBody();
    SetHeaders();
    // To libcurl, zero would mean no limit at all.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(_request.timeoutSeconds, 0.001, MAX_TIMEOUT_SECONDS) * 1000));
    // Lets `Of` find this object again from the bare handle in a completion message.
    Set(CURLOPT_PRIVATE, this);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    Set(CURLOPT_HEADERFUNCTION, &Deliver<&HttpTransfer::ReceiveHeaderLine>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Deliver<&HttpTransfer::ReceiveBody>);
    Set(CURLOPT_WRITEDATA, this);
    // If anything up to here throws, the destructor does not run, so a handle that was never
    // attached is not removed.
    if (curl_multi_add_handle(_multi, _handle.get()) != CURLM_OK) throw std::runtime_error("Cannot start the request");
}

HttpTransfer::~HttpTransfer() {
    // Must come before the handle is freed, which happens when the members are destroyed. Removing
    // an unfinished transfer abandons it.
    curl_multi_remove_handle(_multi, _handle.get());
}

HttpTransfer& HttpTransfer::Of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<HttpTransfer*>(transfer);
}

// A status of 400 or above outranks a failed transfer. A 200 reply over the size limit gives
// DataProcessingError, an empty body and the reason left by `Refuse`; a 404 over the limit gives
// ProtocolError with its status line. Throws std::bad_optional_access if the transfer has not
// ended.
HttpResponse HttpTransfer::TakeResponse() {
    const CURLcode code = _endCode.value();
    _response.status = IsConnectionFault(code) ? 0 : Status();
    if (_response.status == 0) {
        _response.outcome = HttpOutcome::ConnectionError;
    } else if (_response.status >= 400) {
        _response.outcome = HttpOutcome::ProtocolError;
        _response.error = _statusLine;
    } else {
        _response.outcome = code == CURLE_OK ? HttpOutcome::Success : HttpOutcome::DataProcessingError;
    }
    if (code != CURLE_OK) _response.body.clear();
    if (!_response.Succeeded() && _response.error.empty()) _response.error = curl_easy_strerror(code);
    return std::move(_response);
}

template <class T>
void HttpTransfer::Set(CURLoption option, T value) {
    const CURLcode code = curl_easy_setopt(_handle.get(), option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

// libcurl checks certificates, keeps no cookies, and withholds "Cookie" and "Authorization" from any other origin.
void HttpTransfer::SetAddress() {
    const auto address = WebAddress::Parse(_request.url);
    if (!address) throw std::invalid_argument("A request needs an http or https address");
    Set(CURLOPT_URL, address->url.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // This also binds redirects: an https request may not drop to http, while an http one may move
    // up to https.
    Set(CURLOPT_PROTOCOLS_STR, address->isSecure ? "https" : "http,https");
    // A proxy would look for the loopback address on its own machine. The "*" turns proxies off
    // for the whole transfer.
    if (address->isLoopback) Set(CURLOPT_NOPROXY, "*");
}

void HttpTransfer::SetMethodAndBody() {
    if (_request.method != "GET" && _request.method != "POST") throw std::invalid_argument("Unknown HTTP method");
    if (_request.method == "GET" && _request.body.empty()) return;
    // With an explicit size, the body may contain zero bytes.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    // libcurl does not copy the body, so `_request.body` must stay unchanged while the transfer
    // exists.
    Set(CURLOPT_POSTFIELDS, _request.body.data());
    // Setting a body switches libcurl to POST, so the method's name has to be put back.
    if (_request.method == "GET") Set(CURLOPT_CUSTOMREQUEST, "GET");
}

void HttpTransfer::SetHeaders() {
    for (const HttpHeader& header : _request.headers) {
        if (!IsSendable(header)) throw std::invalid_argument("A request header holds a forbidden character");
        // "Name;" is how libcurl is told to send a header without a value.
        AddHeaderLine(header.name + (header.value.empty() ? ";" : ": " + header.value));
    }
    AddHeaderLine("Expect:");  // Switches the 100-continue handshake off.
    // libcurl borrows this list. `_headerLines` is declared before `_handle` and is therefore
    // freed after it.
    Set(CURLOPT_HTTPHEADER, _headerLines.get());
}

void HttpTransfer::AddHeaderLine(const std::string& line) {
    // Appending returns the head of the list, which is new for the first line, so ownership is
    // given up and taken back.
    _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
}

// libcurl passes an item size of 1, so the count alone is the length. The error value makes it end
// the transfer with a write error.
template <bool (HttpTransfer::*Receive)(std::string_view)>
std::size_t HttpTransfer::Deliver(char* bytes, std::size_t, std::size_t count, void* transfer) {
    return (static_cast<HttpTransfer*>(transfer)->*Receive)({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

// After a redirect a new status line arrives, so the headers gathered before it are dropped and
// only the last reply's remain. The blank line that closes the headers matches neither branch.
bool HttpTransfer::ReceiveHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        _statusLine = Trim(line);
        _response.headers.clear();
        // These two ask for the body to be sent on, and a body may hold credentials.
        const bool resendsBody = !_request.body.empty() && (Status() == 307 || Status() == 308);
        if (resendsBody) return Refuse("The request's body is not sent on to another address");
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        if (_response.headers.size() == MAX_REPLY_HEADERS) return Refuse("The reply has too many headers");
        _response.headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    }
    return true;
}

bool HttpTransfer::ReceiveBody(std::string_view bytes) {
    // Checked before appending: with a limit of 10 and 8 bytes held, 2 more are accepted and 3 are
    // refused.
    if (ReceivedBytes() + std::ssize(bytes) > _request.maxReplyBytes) return Refuse("The reply is too large");
    _response.body += bytes;
    return true;
}

bool HttpTransfer::Refuse(std::string reason) {
    _response.error = std::move(reason);
    return false;
}

int HttpTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

}  // namespace tandor
