/*
 * Sends GET and POST requests to one server and gives back the parsed JSON of the answer, with
 * both methods sharing the same timeout and failure handling.
 */
#include "platform/kits/local_service.h"

#include <stdexcept>

#include "platform/engine/http/http.h"

namespace tandor {
namespace {

constexpr double TIMEOUT_SECONDS = 10;

// The request is taken by value so that the coroutine owns it across the wait; the caller's path
// and body may be gone by then.
Task<Json> Exchange(HttpRequest request) {
    request.timeoutSeconds = TIMEOUT_SECONDS;
    const HttpResponse response = co_await Http::Send(request);
    if (!response.Succeeded()) throw std::runtime_error(request.url + ": " + response.error);
    co_return Json::Parse(response.body);
}

}  // namespace

Task<Json> LocalService::Get(const std::string& path) const {
    return Exchange({.url = _url + path});
}

Task<Json> LocalService::Post(const std::string& path, const Json& body) const {
    return Exchange({.url = _url + path,
                     .method = "POST",
                     .headers = {{"Content-Type", "application/json"}},
                     .body = body.ToString()});
}

}  // namespace tandor
