#pragma once

#include <optional>
#include <string>

#include "client/app/account/login_service.h"
#include "client/backend/records/account_records.h"
#include "client/backend/transport/base_rest_api.h"
#include "platform/engine/http/message.h"

namespace tandor {

/// The body of every sign-in. `signature` is the credential: never log it.
struct SignInRequest {
    std::string signature;
    bool forceCreate = false;
    std::string authProvider;
    std::string authProviderWalletAddress;
    std::string authProviderUserId;
    std::string authProviderUserName;
    std::string email;
    std::string displayName;
    std::string phoneNumber;
    std::string verifier;
    std::string verifierUserId;
    std::string platform;
};
BOOST_DESCRIBE_STRUCT(SignInRequest, (),
                      (signature, forceCreate, authProvider, authProviderWalletAddress, authProviderUserId,
                       authProviderUserName, email, displayName, phoneNumber, verifier, verifierUserId, platform))

using SignInResponse = GenericAsyncResponse<CustodialWalletLoginData>;

/// Signs the player in and checks stored sessions. A `url` is a whole address, an `endpoint` a path below the API's.
class AuthRestAPI : public BaseRestAPI {
public:
    static constexpr const char* VALIDATE_TOKEN_URL = "auth/v4/validate-session-token";

    /// The backend's challenge to a browser wallet.
    struct NonceData {
        std::string nonce;
        std::string issuedAt;

        /// The text that the wallet signs.
        std::string SignData() const { return nonce + ":" + issuedAt; }

        BOOST_DESCRIBE_CLASS(NonceData, (), (nonce, issuedAt), (), ())
    };

    Task<GenericAsyncResponse<NonceData>> Nonce(std::string url, std::string publicKey);

    // A sign-in that succeeds stores its session, under the login service that it stands for.

    Task<SignInResponse> SignInWallet(std::string url, std::string signature, std::string provider,
                                      std::string verifier, std::string publicKey);
    Task<SignInResponse> SignInWithFractal(std::string url, std::string signature, std::string provider,
                                           std::string verifier, std::string publicKey, std::string userName);
    Task<SignInResponse> SignInWithFirebase(std::string url, std::string idToken, std::string authProvider,
                                            std::string authProviderUserId, std::string verifier,
                                            std::string verifierUserId, std::string userName, std::string email);
    Task<SignInResponse> SignInGhost(std::string url, std::string verifier, std::string signature,
                                     std::string authProvider, std::string authProviderUserId);

    Task<GenericAsyncResponse<PlayerLoginData>> PlayerLogin(std::string url);
    /// The login's own request, with a longer time-out than the transport's.
    Task<GenericAsyncResponse<PlayerLoginData>> DoPlayerLoginAsync(std::string url);
    Task<GenericAsyncResponse<AccountInfo>> GetAccountInfo(std::string endpoint);

    /// None unless a session of this service is stored and the backend still accepts it.
    static Task<std::optional<SignInResponse>> ValidateSessionToken(LoginService service);
    /// Asks whether the session of the current record still holds.
    static Task<SignInResponse> ValidateSessionToken();

    static GenericAsyncResponse<NonceData> ReadNonce(const HttpResponse& response);
    /// A success stores the session that the reply's cookie carries, under `service`.
    static SignInResponse ReadSignIn(const HttpResponse& response, LoginService service);
    static GenericAsyncResponse<PlayerLoginData> ReadPlayerLogin(const HttpResponse& response);
    static GenericAsyncResponse<AccountInfo> ReadAccountInfo(const Exchange& exchange);

private:
    Task<SignInResponse> DoSignInAsync(std::string url, SignInRequest body, LoginService service);
};

}  // namespace tandor
