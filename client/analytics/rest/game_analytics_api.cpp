/*
 * Sends the init call and batches of events to the analytics service as signed JSON posts. Both go
 * through SafeSendRequestWithRetry, which repeats a request only when no reply was obtained.
 * Callers therefore get a Reply in either case and must look at its status, unless cancellation
 * ends the work with an exception.
 */
#include "client/analytics/rest/game_analytics_api.h"

#include "client/analytics/events/device_information.h"
#include "client/analytics/rest/game_analytics_logger.h"
#include "platform/base/crypto.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

using Logger = GameAnalyticsLogger;

Json InitRequestData() {
    using Information = GameAnalyticsDeviceInformation;
    return Json::Object({{"platform", Information::BuildPlatform()},
                         {"os_version", Information::OSVersion()},
                         {"sdk_version", Information::SdkVersion}});
}

std::optional<InitResponseData> ParseInitResponse(const std::string& text) {
    // An empty body is answered quietly, without the error that malformed JSON logs.
    if (text.empty()) return std::nullopt;
    try {
        return ReadJson<InitResponseData>(text);
    } catch (const JsonError& error) {
        Logger::LogError("An exception occured while we were parsing the response on init request: {0}", error.what());
        return std::nullopt;
    }
}

Task<HttpResponse> Post(HttpRequest request, CancellationToken token) {
    try {
        co_return co_await Http::Send(std::move(request), token);
    } catch (const std::invalid_argument& error) {
        // Turns a request rejected with this exception into a connection error, so it reaches the
        // caller as an outcome and follows the same retry path.
        co_return HttpResponse{.outcome = HttpOutcome::ConnectionError, .error = error.what()};
    }
}

}  // namespace

// Yields nothing for a status other than OK, an empty body or JSON that cannot be read.
Task<std::optional<InitResponseData>> GameAnalyticsAPI::Initialize() {
    Logger::Log("Initialization started.");
    co_return ReadInitialization(co_await SafeSendRequestWithRetry(GetEndPoint("init"), InitRequestData().ToString()));
}

std::optional<InitResponseData> GameAnalyticsAPI::ReadInitialization(const Reply& reply) {
    if (reply.status != OK) {
        Logger::LogError("Something went wrong on Initialization GameAnalytics.Response Code : {0}, Response : {1}.",
                         reply.status, reply.text);
        return std::nullopt;
    }
    Logger::Log("Initialization completed.");
    return ParseInitResponse(reply.text);
}

Task<GameAnalyticsAPI::Reply> GameAnalyticsAPI::SendEvents(std::vector<Json> events) {
    // The array is turned to text once, so each retry sends and signs the same bytes.
    const std::string body = Json::Array(std::move(events)).ToString();
    Logger::Log("Sending events: {0}", body);
    Reply reply = co_await SafeSendRequestWithRetry(GetEndPoint("events"), body);
    if (reply.status == OK) Logger::Log("Events have been sent.");
    co_return reply;
}

std::string GameAnalyticsAPI::GenerateHmac(std::string_view json, std::string_view secretKey) {
    // The two arguments change places here: the HMAC function takes the key first and the message
    // second.
    return ToBase64(HmacSha256(secretKey, json));
}

std::string GameAnalyticsAPI::GetEndPoint(std::string_view call) const {
    return Format("{0}/v2/{1}/{2}", _account.baseUrl, _account.gameKey, call);
}

Task<GameAnalyticsAPI::Reply> GameAnalyticsAPI::SafeSendRequestWithRetry(std::string url, std::string jsonPayload) {
    for (int attempt = 0;; ++attempt) {
        // Checked before each attempt, so that no new request starts after a cancellation.
        _cancellationToken.ThrowIfCanceled();
        // A reply with an error status also ends the loop; only an empty result leads to another
        // try. The URL and payload are passed as copies, because SendRequestAsync moves from its
        // own.
        if (auto reply = co_await SendRequestAsync(url, jsonPayload)) co_return *reply;
        // Tested before the wait, so the last failure returns at once with a timeout status made
        // up here.
        if (attempt + 1 == MAX_ATTEMPTS) co_return Reply{.status = REQUEST_TIMEOUT};

        // Doubles the pause each time: 1 second after the first failure, 2 after the second and 4
        // after the third, as far as MAX_ATTEMPTS allows.
        const int seconds = 1 << attempt;
        Logger::Log("Will try to send the request again in {0} seconds...", seconds);
        co_await Delay(seconds, _cancellationToken);
    }
}

Task<std::optional<GameAnalyticsAPI::Reply>> GameAnalyticsAPI::SendRequestAsync(std::string url,
                                                                                std::string jsonPayload) {
    // Must come before the payload is moved into the request, since the signature covers exactly
    // the text that is sent.
    const std::string signature = GenerateHmac(jsonPayload, _account.secretKey);
    const HttpResponse response =
        co_await Post({.url = std::move(url),
                       .method = "POST",
                       .headers = {{"Content-Type", "application/json"}, {"Authorization", signature}},
                       .body = std::move(jsonPayload)},
                      _cancellationToken);
    if (response.outcome == HttpOutcome::ConnectionError) {
        Logger::LogError("An exception occured on sending request, exception details: {0}", response.error);
        // The empty result is the signal to retry; other outcomes continue below and become a
        // Reply.
        co_return std::nullopt;
    }

    if (!response.Succeeded())
        Logger::LogError("An error occured on sending request. Http Code: {0}, Error : {1}.", response.status,
                         response.error);
    Logger::Log("GameAnalytics Response: {0} (Result : {1}).", response.body, response.outcome);
    co_return Reply{response.status, response.body};
}

}  // namespace tandor
