/*
 * Sends one HTTP request for a backend client and turns the response into a success flag, an error
 * text and a body. Both call styles build the request with BuildRequest, await Http::Send and
 * convert the response with ToResult; they differ in time-out, caching header and how a failure is
 * reported. No state is kept here between calls, and the wallet account is looked up anew for each
 * request.
 */
#include "client/backend/transport/rest_api_utils.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "platform/base/log.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

HttpRequest BuildRequest(std::string url, std::string payload, std::string method) {
    const auto account = CustodialWalletServicesManager::CustodialWallet();

    HttpRequest request{.url = std::move(url), .method = std::move(method), .body = std::move(payload)};
    request.headers.push_back({"Content-Type", "application/json"});
    // An account without a key or a token sends no such header at all, rather than an empty one.
    if (!account->PubKey().empty()) request.headers.push_back({"x-tnd-pubkey", account->PubKey()});
    if (!account->TndToken().empty()) request.headers.push_back({"Cookie", account->TndToken()});
    request.headers.push_back({"credentials", "include"});
    return request;
}

GenericAsyncResponse<std::string> ToResult(const HttpResponse& response) {
    if (response.Succeeded()) return {true, "", response.body};
    return {false, response.error, ""};
}

}  // namespace

Task<GenericAsyncResponse<std::string>> RestAPIUtils::CallAPIAsync(std::string apiUrl, std::string payload,
                                                                   std::string endPointPath, std::string httpMethod) {
    // Nothing is put between the two parts: "game-client-config/v1/client-configs" has no leading
    // slash, so the base address must end in one.
    HttpRequest request = BuildRequest(apiUrl + endPointPath, std::move(payload), std::move(httpMethod));
    request.timeoutSeconds = HTTP_TIMEOUT;
    request.headers.push_back({"Cache-Control", "no-cache"});

    // The request is not moved into the call, because its url is still needed for the log line
    // afterwards.
    const HttpResponse response = co_await Http::Send(request);
    if (!response.Succeeded()) {
        Log::Error("There was an exception when calling API. Exception:{0}", response.error);
        ShowErrorPopup(response);
        Log::Error("{0} - {1}", request.url, response.error);
    }
    co_return ToResult(response);
}

Task<GenericAsyncResponse<std::string>> RestAPIUtils::CallAPIQuietly(std::string apiUrl, std::string payload,
                                                                     std::string endPointPath, std::string httpMethod) {
    const HttpRequest request = BuildRequest(apiUrl + endPointPath, std::move(payload), std::move(httpMethod));

    const HttpResponse response = co_await Http::Send(request);
    if (!response.Succeeded()) Log::Info("{0} - {1}", request.url, response.error);
    co_return ToResult(response);
}

void RestAPIUtils::ShowErrorPopup(const HttpResponse& response) {
    // A client without the screens' services has nobody to tell.
    const auto alerts = ServiceLocator::TryGet<AlertService>();
    if (!alerts) return;

    // Only a lost connection gets its own text; other failures show their cause and ask for a
    // restart.
    if (response.outcome == HttpOutcome::ConnectionError) {
        alerts->ShowPopup("NO INTERNET", "You lost internet connection :(", {}, IconStates::Error);
    } else {
        alerts->ShowPopup("ERROR!", "Please restart application. Cause:" + response.error, {}, IconStates::Error);
    }
}

}  // namespace tandor
