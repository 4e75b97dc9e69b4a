/*
 * Sends the requests of the REST clients, as awaited exchanges or with a pair of listeners. The
 * listener calls run through `CallAPIQuietly`, which prefers the stored address and cancels when
 * the component is gone; `CallAPIAsync` does neither.
 */
#include "client/backend/transport/base_rest_api.h"

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"

namespace tandor {

std::string BaseRestAPI::APIUrl() {
    return ServiceLocator::Get<EnvironmentSettingsProvider>()->GetAPIUrl();
}

Task<BaseRestAPI::Exchange> BaseRestAPI::CallAPIAsync(std::string payload, std::string endPointPath,
                                                      std::string httpMethod) {
    return RestAPIUtils::CallAPIAsync(APIUrl(), std::move(payload), std::move(endPointPath), std::move(httpMethod));
}

Task<BaseRestAPI::Exchange> BaseRestAPI::CallAPIQuietly(std::string payload, std::string endPointPath,
                                                        std::string httpMethod) {
    // A call may come before the component's first frame.
    const std::string apiUrl = _apiUrl ? *_apiUrl : APIUrl();

    // `apiUrl` is a local copy, so it outlives a component destroyed during this wait.
    auto result = co_await RestAPIUtils::CallAPIQuietly(apiUrl, payload, endPointPath, httpMethod);
    // The throw keeps a late reply from the caller: in `CallAPICoroutine` neither listener runs.
    if (!IsAlive()) throw Canceled();
    co_return result;
}

Routine BaseRestAPI::CallAPI(std::string payload, std::string endPointPath, std::string httpMethod,
                             Callback<const std::string&> listenerMethodSuccess,
                             Callback<const std::string&> listenerMethodFail) {
    co_await CallAPICoroutine(std::move(payload), std::move(endPointPath), std::move(httpMethod),
                              std::move(listenerMethodSuccess), std::move(listenerMethodFail));
}

Routine BaseRestAPI::CallAPICoroutine(std::string payload, std::string endPointPath, std::string httpMethod,
                                      Callback<const std::string&> listenerMethodSuccess,
                                      Callback<const std::string&> listenerMethodFail) {
    const Exchange result = co_await CallAPIQuietly(payload, endPointPath, httpMethod);
    // `Success` concerns the exchange, not the envelope: a delivered reply with errorCode 5 still
    // reaches the success listener.
    if (result.Success) {
        // The text belongs to this coroutine; a listener that keeps it must copy it.
        listenerMethodSuccess(result.Data);
    } else {
        listenerMethodFail(result.Message);
    }
}

}  // namespace tandor
