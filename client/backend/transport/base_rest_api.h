#pragma once

#include <string>

#include "client/backend/transport/backend_reply.h"
#include "client/backend/transport/reply_callback.h"
#include "client/backend/transport/rest_api_utils.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The base of every backend client. An operation is a member coroutine around `CallAPIAsync` or `CallAPIQuietly`, so
/// each request keeps its own callback. It hands the exchange to a static reader of its own, which can be fed any reply
/// without a request:
///
///     Task<> DeckRestAPI::DeleteDeck(std::string endpoint, DeleteDeckRequest body, Callback<bool> callback) {
///         ReadDeleteDeck(co_await CallAPIQuietly(WriteJsonWithoutNulls(body), endpoint, POST), callback);
///     }
///
///     void DeckRestAPI::ReadDeleteDeck(const Exchange& exchange, const Callback<bool>& callback) {
///         Answer(callback, BackendReply<Json>::Read(exchange).Succeeded());
///     }
class BaseRestAPI : public Component {
public:
    static constexpr const char* POST = RestAPIUtils::HTTP_METHOD_POST;
    static constexpr const char* GET = RestAPIUtils::HTTP_METHOD_GET;

    /// What the transport brought back: the reply's text, or why none came.
    using Exchange = GenericAsyncResponse<std::string>;

    /// The base address of the current environment, read anew each time.
    static std::string APIUrl();

    /// The awaitable style: a short time-out, and a popup when the transport fails.
    static Task<Exchange> CallAPIAsync(std::string payload, std::string endPointPath, std::string httpMethod);

    /// The same, with the envelope read.
    template <class T>
    static Task<BackendReply<T>> Request(std::string endpoint, std::string payload = {}, std::string method = POST) {
        co_return BackendReply<T>::Read(co_await CallAPIAsync(payload, endpoint, method));
    }

    /// The callback style: no popup, and the base address that this component started with. Cancelled when the
    /// component is gone by the time of the reply.
    Task<Exchange> CallAPIQuietly(std::string payload, std::string endPointPath, std::string httpMethod);

    /// The callback style for a client that hears the reply's text: one of the two listeners hears the reply, or the
    /// transport's error. Start it with `StartRoutine`, or await it.
    Routine CallAPI(std::string payload, std::string endPointPath, std::string httpMethod,
                    Callback<const std::string&> listenerMethodSuccess,
                    Callback<const std::string&> listenerMethodFail);

    /// The request itself, which `CallAPI` runs to its end.
    Routine CallAPICoroutine(std::string payload, std::string endPointPath, std::string httpMethod,
                             Callback<const std::string&> listenerMethodSuccess,
                             Callback<const std::string&> listenerMethodFail);

protected:
    void OnStart() override { _apiUrl = APIUrl(); }

private:
    std::optional<std::string> _apiUrl;
};

}  // namespace tandor
