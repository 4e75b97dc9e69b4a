#pragma once

#include <string>
#include <vector>

#include "client/backend/transport/generic_async_response.h"
#include "platform/base/describe.h"
#include "platform/base/task.h"
#include "platform/engine/http/message.h"

namespace tandor {

/// A session with the wallet platform. Never log its tokens.
struct FractalSessionInfo {
    std::string bearerToken;
    std::string refreshToken;
    std::string userId;
};
BOOST_DESCRIBE_STRUCT(FractalSessionInfo, (), (bearerToken, refreshToken, userId))

/// The wallet platform's record of a user.
struct FractalUserInfo {
    std::string accountPublicKey;
    std::string email;
    std::string username;
};
BOOST_DESCRIBE_STRUCT(FractalUserInfo, (), (accountPublicKey, email, username))

/// The client of the wallet platform, at which the player signs in by approving a page in the browser.
///
/// A refused request is told in the result. An unreadable reply throws, except from `GetAuthResultAsync`.
class FractalRestApi : public Tracked {
public:
    FractalRestApi(std::string authUrl, std::string apiUrl, std::string clientId, std::vector<std::string> scopes);

    /// Begins a sign-in, in place of any earlier one, and gives the address of its page.
    Task<GenericAsyncResponse<std::string>> GetAuthUrlAsync();
    /// Fails until the player has approved.
    Task<GenericAsyncResponse<FractalSessionInfo>> GetAuthResultAsync();
    Task<GenericAsyncResponse<FractalSessionInfo>> TryRefreshSession(std::string refreshToken);
    Task<GenericAsyncResponse<FractalUserInfo>> GetUserInfoAsync(std::string bearer);

    /// Where no browser opens, it prints the address for the player to open.
    static void OpenAuthenticationUrl(const std::string& authUrl);

    /// The digest of the code itself, and not of the verifier.
    static std::string GetCodeChallenge(const std::string& code);
    static std::string GetCodeVerifier(const std::string& code);
    /// Standard Base64 in the URL-safe alphabet, without padding.
    static std::string ToURLSafe(std::string input);

    // Each throws JsonError for a good reply that cannot be read.

    static GenericAsyncResponse<std::string> ReadAuthUrl(const HttpResponse& response);
    static GenericAsyncResponse<FractalSessionInfo> ReadAuthResult(const HttpResponse& response);
    static GenericAsyncResponse<FractalSessionInfo> ReadRefreshedSession(const HttpResponse& response);
    static GenericAsyncResponse<FractalUserInfo> ReadUserInfo(const HttpResponse& response);

private:
    std::string _authUrl;
    std::string _apiUrl;
    std::string _clientId;
    std::vector<std::string> _scopes;
    /// The secret of the sign-in under way, and what the platform is shown of it.
    std::string _code;
    std::string _codeChallenge;
};

}  // namespace tandor
