/*
 * Posts the live event request and passes the outcome to the callback.
 */
#include "client/race/spectator/spectator_api_call_manager.h"

#include "client/app/utilities/uri_utils.h"
#include "platform/engine/http/http.h"

namespace tandor {

Routine SpectatorAPICallManager::GetActiveLiveEvent(std::string apiURL, Callback<const HttpResponse&> callback) {
    HttpResponse response;
    try {
        const std::string url = UriUtils::Concat(apiURL, ACTIVE_LIVE_EVENT_PATH);
        Log::Info("[SpectatorAPICallManager]::GetActiveLiveEvent::path : {0}", url);
        response = co_await Http::Send({.url = url, .method = "POST"});
    } catch (const std::invalid_argument& error) {
        // An unusable address becomes an error in the response, so the callback below still runs
        // and the caller is not left waiting.
        response.error = error.what();
    }
    callback(response);
}

}  // namespace tandor
