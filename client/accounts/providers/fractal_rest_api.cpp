#include "client/accounts/providers/fractal_rest_api.h"

#include <algorithm>
#include <cstdio>

#include "client/app/utilities/encoding_tools.h"
#include "client/app/utilities/guid_utility.h"
#include "client/app/utilities/uri_utils.h"
#include "platform/base/crypto.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/http/http.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/http/web_address.h"

namespace tandor {
namespace {

constexpr const char* APROVAL_URL_ENPOINT = "auth/signin_v2/authorize";
constexpr const char* APROVAL_RESULT_ENPOINT = "auth/signin_v2/token";
constexpr const char* REFRESH_TOKEN = "auth/signin_v2/refresh";
constexpr const char* GET_USER_INFO_ENPOINT = "sdk/v1/wallet/info";

struct AprovalUrlRequest {
    std::string clientId;
    std::string codeChallenge;
    std::vector<std::string> scopes;
};
BOOST_DESCRIBE_STRUCT(AprovalUrlRequest, (), (clientId, codeChallenge, scopes))

struct AprovalUrlResponse {
    std::string approvalUrl;
};
BOOST_DESCRIBE_STRUCT(AprovalUrlResponse, (), (approvalUrl))

struct AuthenticationResultResquest {
    std::string verifier;
};
BOOST_DESCRIBE_STRUCT(AuthenticationResultResquest, (), (verifier))

struct SessionRefreshRequest {
    std::string refreshToken;
};
BOOST_DESCRIBE_STRUCT(SessionRefreshRequest, (), (refreshToken))

template <class Body>
Task<HttpResponse> Post(const std::string& baseUrl, const char* path, const Body& body) {
    return Http::Send({.url = UriUtils::Concat(baseUrl, path),
                       .method = "POST",
                       .headers = {{"Content-Type", "application/json"}},
                       .body = WriteJson(body)});
}

std::string ReportNetworkError(const HttpResponse& response) {
    Log::Error("Error: {0}", response.error);
    return "network error " + response.error;
}

}  // namespace

FractalRestApi::FractalRestApi(std::string authUrl, std::string apiUrl, std::string clientId,
                               std::vector<std::string> scopes)
    : _authUrl(std::move(authUrl)),
      _apiUrl(std::move(apiUrl)),
      _clientId(std::move(clientId)),
      _scopes(std::move(scopes)) {}

Task<GenericAsyncResponse<std::string>> FractalRestApi::GetAuthUrlAsync() {
    _code = GUIDUtility::generateGUID();
    _codeChallenge = GetCodeChallenge(_code);
    co_return ReadAuthUrl(
        co_await Post(_authUrl, APROVAL_URL_ENPOINT, AprovalUrlRequest{_clientId, _codeChallenge, _scopes}));
}

Task<GenericAsyncResponse<FractalSessionInfo>> FractalRestApi::GetAuthResultAsync() {
    try {
        co_return ReadAuthResult(
            co_await Post(_authUrl, APROVAL_RESULT_ENPOINT, AuthenticationResultResquest{GetCodeVerifier(_code)}));
    } catch (const std::exception& error) {
        co_return {false, Format("Error {0}", error.what())};
    }
}

Task<GenericAsyncResponse<FractalSessionInfo>> FractalRestApi::TryRefreshSession(std::string refreshToken) {
    co_return ReadRefreshedSession(co_await Post(_authUrl, REFRESH_TOKEN, SessionRefreshRequest{refreshToken}));
}

Task<GenericAsyncResponse<FractalUserInfo>> FractalRestApi::GetUserInfoAsync(std::string bearer) {
    const std::string url = UriUtils::Concat(_apiUrl, GET_USER_INFO_ENPOINT);
    Log::Info("GetUserInfoAsync at {0}", url);
    co_return ReadUserInfo(
        co_await Http::Send({.url = url,
                             .method = "POST",
                             .headers = {{"Authorization", "Bearer " + bearer}, {"Accept", "application/json"}}}));
}

void FractalRestApi::OpenAuthenticationUrl(const std::string& authUrl) {
    // Not through the log, which the remote configuration may have switched off.
    if (!SystemBrowser::Open(authUrl)) std::fprintf(stderr, "To sign in, open %s\n", authUrl.c_str());
}

std::string FractalRestApi::GetCodeChallenge(const std::string& code) {
    return ToURLSafe(Base64Tool::Encode(Sha256(code)));
}

std::string FractalRestApi::GetCodeVerifier(const std::string& code) {
    return ToURLSafe(Base64Tool::Encode(code));
}

std::string FractalRestApi::ToURLSafe(std::string input) {
    std::ranges::replace(input, '+', '-');
    std::ranges::replace(input, '/', '_');
    std::erase(input, '=');
    return input;
}

GenericAsyncResponse<std::string> FractalRestApi::ReadAuthUrl(const HttpResponse& response) {
    if (!response.Succeeded()) return {false, ReportNetworkError(response)};

    const auto address = WebAddress::Parse(ReadJson<AprovalUrlResponse>(response.body).approvalUrl);
    if (!address) return {false, "The approval address is not a web address."};
    Log::Info("AuthUrl: {0}", address->url);
    return {true, "", address->url};
}

GenericAsyncResponse<FractalSessionInfo> FractalRestApi::ReadAuthResult(const HttpResponse& response) {
    const auto session = response.Succeeded() ? ReadJson<FractalSessionInfo>(response.body) : FractalSessionInfo{};
    if (session.bearerToken.empty()) {
        const std::string message = "Getting Auth Result from fractal..." + response.error;
        Log::Info("{0}", message);
        return {false, message};
    }
    Log::Info("Fractal sign-in approved for user {0}", session.userId);
    return {true, "", session};
}

GenericAsyncResponse<FractalSessionInfo> FractalRestApi::ReadRefreshedSession(const HttpResponse& response) {
    if (!response.Succeeded()) return {false, ReportNetworkError(response)};

    const auto session = ReadJson<FractalSessionInfo>(response.body);
    Log::Info("Session: refreshed bearerToken");
    return {true, "success", session};
}

GenericAsyncResponse<FractalUserInfo> FractalRestApi::ReadUserInfo(const HttpResponse& response) {
    if (!response.Succeeded()) {
        const std::string message = "GetUserInfoAsync - network error " + response.error;
        Log::Info("{0}", message);
        return {false, message};
    }
    Log::Info("GetUserInfoAsync succeeded: {0}", response.body);
    return {true, "", ReadJson<FractalUserInfo>(response.body)};
}

}  // namespace tandor
