#pragma once

#include <string>

#include "client/backend/transport/backend_reply.h"
#include "client/backend/transport/reply_callback.h"
#include "client/backend/transport/rest_api_utils.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The base of every backend client. An operation is a member coroutine around `Request` or `RequestQuietly`, so each
/// request keeps its own callback:
///
///     Task<> DeckRestAPI::DeleteDeck(std::string endpoint, DeleteDeckRequest body, Callback<bool> callback) {
///         const auto reply = co_await RequestQuietly<Json>(endpoint, WriteJsonWithoutNulls(body));
///         Answer(callback, reply.Succeeded());
///     }
class BaseRestAPI : public Component {
public:
    static constexpr const char* POST = RestAPIUtils::HTTP_METHOD_POST;
    static constexpr const char* GET = RestAPIUtils::HTTP_METHOD_GET;

    /// The base address of the current environment, read anew each time.
    static std::string APIUrl();

    static Task<GenericAsyncResponse<std::string>> CallAPIAsync(std::string payload, std::string endPointPath,
                                                                std::string httpMethod);

    /// The awaitable style, with the envelope read: a short time-out, and a popup when the transport fails.
    template <class T>
    static Task<BackendReply<T>> Request(std::string endpoint, std::string payload = {}, std::string method = POST) {
        co_return BackendReply<T>::Read(co_await CallAPIAsync(payload, endpoint, method));
    }

    /// The callback style, with the envelope read: no popup, and the base address that this component started with.
    template <class T>
    Task<BackendReply<T>> RequestQuietly(std::string endpoint, std::string payload = {}, std::string method = POST) {
        co_return BackendReply<T>::Read(co_await CallAPIQuietly(payload, endpoint, method));
    }

protected:
    void OnStart() override { _apiUrl = APIUrl(); }

private:
    /// Cancelled when the component is gone by the time of the reply.
    Task<GenericAsyncResponse<std::string>> CallAPIQuietly(std::string payload, std::string endPointPath,
                                                           std::string httpMethod);

    std::optional<std::string> _apiUrl;
};

}  // namespace tandor
