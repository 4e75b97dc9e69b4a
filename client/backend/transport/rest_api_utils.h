#pragma once

#include <string>

#include "client/backend/transport/generic_async_response.h"
#include "platform/base/task.h"
#include "platform/engine/http/message.h"

namespace tandor {

/// The transport under every backend client. It never reads an envelope and never retries.
///
/// The address is `apiUrl` followed directly by `endPointPath`. A request that was sent and failed is reported in the
/// result; only one that cannot be built fails the task.
class RestAPIUtils {
public:
    static constexpr const char* HTTP_METHOD_POST = "POST";
    static constexpr const char* HTTP_METHOD_GET = "GET";
    /// Seconds.
    static constexpr int HTTP_TIMEOUT = 10;

    /// The awaitable style: gives up after `HTTP_TIMEOUT`, and shows a popup for a failure.
    static Task<GenericAsyncResponse<std::string>> CallAPIAsync(std::string apiUrl, std::string payload,
                                                                std::string endPointPath, std::string httpMethod);

    /// The callback style: waits for as long as the HTTP client does, and only logs a failure.
    static Task<GenericAsyncResponse<std::string>> CallAPIQuietly(std::string apiUrl, std::string payload,
                                                                  std::string endPointPath, std::string httpMethod);

    static void ShowErrorPopup(const HttpResponse& response);
};

}  // namespace tandor
