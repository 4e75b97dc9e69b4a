/*
 * Builds the sign-in, login and account requests and turns their replies into responses. The
 * sign-in variants differ in how they fill the request body, then share DoSignInAsync and
 * ReadSignIn, which stores the session cookie in the current wallet record. Later requests take
 * their key and token from that record, so a sign-in has to come before a player login that is to
 * carry its session. Sending and reading are separate: the static Read methods work on a finished
 * reply, though ReadSignIn also changes the record.
 */
#include "client/backend/player/auth_rest_api.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

constexpr const char* PLATFORM = "android";
constexpr int PLAYER_LOGIN_TIMEOUT_SECONDS = 30;
// The message in ReadPlayerLogin spells this number out, so the two must change together.
constexpr int STALE_LOGIN = 15;

struct PlayerLoginRequest {
    std::string platform = PLATFORM;
};
BOOST_DESCRIBE_STRUCT(PlayerLoginRequest, (), (platform))

struct GetAccountInfoRequest {
    std::string walletAddress;
};
BOOST_DESCRIBE_STRUCT(GetAccountInfoRequest, (), (walletAddress))

void AddUnlessEmpty(HttpRequest& request, std::string name, const std::string& value) {
    if (!value.empty()) request.headers.push_back({std::move(name), value});
}

/// These exchanges build their own requests, and show the player nothing when they fail.
template <class T>
BackendReply<T> ReadReply(const HttpResponse& response) {
    // A failed exchange is only logged here. It still becomes a reply, and the readers tell it
    // apart by its delivered flag.
    if (!response.Succeeded()) Log::Info(response.error);
    BackendReply<T> reply = BackendReply<T>::Read({response.Succeeded(), response.error, response.body});
    reply.RequireData();
    return reply;
}

/// The cookie's name and value, without its attributes; none when the reply sets no cookie.
std::optional<std::string> SessionTokenOf(const HttpResponse& response) {
    const std::optional<std::string> cookie = response.Header("set-cookie");
    if (!cookie) return std::nullopt;
    // For "session=abc; Path=/" this gives "session=abc". The name stays in, because the stored
    // token is later sent unchanged as the Cookie header.
    return Split(*cookie, ';').front();
}

// Needs success and data together, so data is never dereferenced when it is empty.
template <class T>
GenericAsyncResponse<T> AccountResponse(const BackendReply<T>& reply) {
    if (!reply.SucceededWithData()) return {false, "unknown error " + reply.transportError};
    return {true, "Get Account Info succeeded", *reply.data};
}

void LogAccount(const std::string& address, const std::string& type, const std::string& id) {
    Log::Info("Get Account Info succeeded: primaryWalletAddress = {0} primaryWalletType = {1} playerId = {2}", address,
              type, id);
}

// The public key serves as wallet address, provider user id and verifier user id alike, since a
// wallet has no separate account name here.
SignInRequest WalletSignIn(std::string signature, std::string provider, std::string verifier,
                           const std::string& publicKey) {
    return {.signature = std::move(signature),
            .authProvider = std::move(provider),
            .authProviderWalletAddress = publicKey,
            .authProviderUserId = publicKey,
            .verifier = std::move(verifier),
            .verifierUserId = publicKey,
            .platform = PLATFORM};
}

}  // namespace

Task<GenericAsyncResponse<AuthRestAPI::NonceData>> AuthRestAPI::Nonce(std::string url, std::string publicKey) {
    // The key comes from the parameter and not from the current record, so a nonce can be fetched
    // before the record knows the wallet.
    co_return ReadNonce(co_await Http::Send({.url = url, .method = POST, .headers = {{"x-tnd-pubkey", publicKey}}}));
}

Task<SignInResponse> AuthRestAPI::SignInWallet(std::string url, std::string signature, std::string provider,
                                               std::string verifier, std::string publicKey) {
    // Must happen before DoSignInAsync, which reads the key for its header from this same record.
    CustodialWalletServicesManager::CustodialWallet()->SetPrimaryWalletAddress(publicKey);
    return DoSignInAsync(url, WalletSignIn(signature, provider, verifier, publicKey), LoginService::Phantom);
}

Task<SignInResponse> AuthRestAPI::SignInWithFractal(std::string url, std::string signature, std::string provider,
                                                    std::string verifier, std::string publicKey, std::string userName) {
    SignInRequest request = WalletSignIn(signature, provider, verifier, publicKey);
    // Starts from the wallet body and adds the user name, which fills both name fields.
    request.authProviderUserName = request.displayName = userName;
    return DoSignInAsync(url, request, LoginService::Fractal);
}

Task<SignInResponse> AuthRestAPI::SignInWithFirebase(std::string url, std::string idToken, std::string authProvider,
                                                     std::string authProviderUserId, std::string verifier,
                                                     std::string verifierUserId, std::string userName,
                                                     std::string email) {
    return DoSignInAsync(url,
                         {.signature = idToken,
                          .authProvider = authProvider,
                          .authProviderUserId = authProviderUserId,
                          .authProviderUserName = userName,
                          .email = email,
                          .displayName = userName,
                          .verifier = verifier,
                          .verifierUserId = verifierUserId,
                          .platform = PLATFORM},
                         LoginService::Firebase);
}

// Leaves the names, the email and the platform empty, unlike the Firebase sign-in whose login
// service it shares.
Task<SignInResponse> AuthRestAPI::SignInGhost(std::string url, std::string verifier, std::string signature,
                                              std::string authProvider, std::string authProviderUserId) {
    Log::Info("SignInGhost > url:{0}", url);

    // The ghost has no login service of its own, and files its record under that of the cloud accounts.
    return DoSignInAsync(url,
                         {.signature = signature,
                          .authProvider = authProvider,
                          .authProviderUserId = authProviderUserId,
                          .verifier = verifier},
                         LoginService::Firebase);
}

Task<SignInResponse> AuthRestAPI::DoSignInAsync(std::string url, SignInRequest body, LoginService service) {
    // The body is serialized before the signature is cleared: the request carries the credential
    // and the log line below does not. With the order reversed, the backend would get an empty
    // signature. Clearing touches only this method's copy, as body is passed by value.
    HttpRequest request{.url = url, .method = POST, .body = WriteJsonWithoutNulls(body)};
    body.signature.clear();
    Log::Info("AuthRestAPI: SignInAsync () > payload: {0}", WriteJsonWithoutNulls(body));

    const std::string publicKey = CustodialWalletServicesManager::CustodialWallet()->PubKey();
    if (publicKey.empty()) Log::Info("there is no pubkey");
    // Only the key is added from the record. A token stored earlier is not sent with a sign-in,
    // whereas PlayerLogin does send it.
    AddUnlessEmpty(request, "x-tnd-pubkey", publicKey);
    request.headers.insert(request.headers.end(), {{"credentials", "include"}, {"Content-Type", "application/json"}});

    co_return ReadSignIn(co_await Http::Send(request), service);
}

Task<GenericAsyncResponse<PlayerLoginData>> AuthRestAPI::PlayerLogin(std::string url) {
    Log::Info("Player Login ");
    return DoPlayerLoginAsync(std::move(url));
}

Task<GenericAsyncResponse<PlayerLoginData>> AuthRestAPI::DoPlayerLoginAsync(std::string url) {
    HttpRequest request{.url = url,
                        .method = POST,
                        .body = WriteJsonWithoutNulls(PlayerLoginRequest{}),
                        .timeoutSeconds = PLAYER_LOGIN_TIMEOUT_SECONDS};
    Log::Info("AuthRestAPI: PlayerLogin () > payload: {0}", request.body);

    const auto account = CustodialWalletServicesManager::CustodialWallet();
    AddUnlessEmpty(request, "x-tnd-pubkey", account->PubKey());
    AddUnlessEmpty(request, "Cookie", account->TndToken());
    request.headers.insert(request.headers.end(), {{"Content-Type", "application/json"},
                                                   {"credentials", "include"},
                                                   {"Cache-Control", "no-cache"},
                                                   {"platform", PLATFORM}});

    co_return ReadPlayerLogin(co_await Http::Send(request));
}

Task<GenericAsyncResponse<AccountInfo>> AuthRestAPI::GetAccountInfo(std::string endpoint) {
    const GetAccountInfoRequest body{CustodialWalletServicesManager::CustodialWallet()->PubKey()};
    co_return ReadAccountInfo(co_await CallAPIAsync(WriteJsonWithoutNulls(body), endpoint, POST));
}

Task<std::optional<SignInResponse>> AuthRestAPI::ValidateSessionToken(LoginService service) {
    // This is the record kept for the given service, which need not be the current one. Without a
    // token there is nothing to check, and no request is sent.
    const auto stored = CustodialWalletServicesManager::WalletForLoginService(service);
    if (stored->TndToken().empty()) co_return std::nullopt;

    // The transport takes its cookie from the current record as the request starts, and this must be the one found.
    const auto current = CustodialWalletServicesManager::CustodialWallet();
    CustodialWalletServicesManager::SetCustodialWallet(stored);
    // Relies on the task starting at this call and not at the co_await below. No co_await may come
    // between the two swaps, or other code could run while the borrowed record is current.
    const auto validation = ValidateSessionToken();
    CustodialWalletServicesManager::SetCustodialWallet(current);

    const SignInResponse response = co_await validation;
    // A refused session and a failed exchange both end as none, so the caller cannot tell them
    // apart.
    if (!response.Success) co_return std::nullopt;
    co_return response;
}

Task<SignInResponse> AuthRestAPI::ValidateSessionToken() {
    // The empty JSON object is the whole body, as the session to check is named by the cookie that
    // the transport adds.
    const SignInResponse response =
        AccountResponse(co_await Request<CustodialWalletLoginData>(VALIDATE_TOKEN_URL, "{}"));
    if (response.Success) LogAccount(response.Data.walletAddress, response.Data.walletType, response.Data.tandorUserId);
    co_return response;
}

GenericAsyncResponse<AuthRestAPI::NonceData> AuthRestAPI::ReadNonce(const HttpResponse& response) {
    const auto reply = ReadReply<NonceData>(response);
    // Delivery is checked first, so that a network failure gets its own message and "Server error"
    // is kept for replies that did arrive.
    if (!reply.delivered) return {false, reply.NetworkError()};
    return reply.ToResponse("", "Server error " + reply.text);
}

// The checks run from the outside in: delivery, an empty body, the error code, and only then the
// cookie. The record is thus changed after a success alone, and a failed sign-in leaves the stored
// session as it was.
SignInResponse AuthRestAPI::ReadSignIn(const HttpResponse& response, LoginService service) {
    const auto reply = ReadReply<CustodialWalletLoginData>(response);
    if (!reply.delivered) return {false, reply.NetworkError()};
    if (response.body.empty()) {
        // An empty body is no envelope at all, which the sign-in tells apart from an unreadable one.
        const std::string raw = "Error parsing data from the server. Raw data: ";
        Log::Error("The sign-in reply is empty - {0}", raw);
        return {false, "errorCode=" + raw};
    }
    if (!reply.Succeeded()) {
        Log::Error("errorCode = {0} - {1}", reply.errorCode, response.body);
        return {false, Format("errorCode={0}", reply.errorCode)};
    }

    Log::Info("SignIn response SUCCESS: {0}", response.body);

    // The provider is about to make a record of its own, which finds the token only under its own service. A cookie
    // without a value still replaces the session that was stored before.
    const std::optional<std::string> token = SessionTokenOf(response);
    // A success without a cookie still succeeds, and leaves both the service and the token of the
    // record untouched.
    if (token) {
        const auto account = CustodialWalletServicesManager::CustodialWallet();
        account->SetLoginService(service);
        account->SetTndToken(*token);
    }
    // Logs whether a token came, not the token itself.
    Log::Info("session token received: {0}", token && !token->empty());
    return reply.ToResponse("verified");
}

GenericAsyncResponse<PlayerLoginData> AuthRestAPI::ReadPlayerLogin(const HttpResponse& response) {
    const auto reply = ReadReply<PlayerLoginData>(response);
    if (!reply.delivered) return {false, reply.NetworkError()};
    if (reply.Succeeded()) return reply.ToResponse("Player Login succeeded");

    Log::Error("Player Login ERROR - Code={0} {1}", reply.errorCode, reply.text);
    // Code 15 gets a message with the backend's description and advice to the player. Any other
    // code, say 7, gives "unknown error " followed by the reply's text.
    if (reply.errorCode != STALE_LOGIN) return {false, "unknown error " + reply.text};
    return {false, Format("errorCode 15 - {0} - Please stop execution and hit play again.", reply.description)};
}

GenericAsyncResponse<AccountInfo> AuthRestAPI::ReadAccountInfo(const Exchange& exchange) {
    // Reads the exchange directly instead of through ReadReply, because this call went through the
    // shared transport and not through a request built here. AccountResponse makes up for the
    // missing RequireData by checking for data itself.
    const auto response = AccountResponse(BackendReply<AccountInfo>::Read(exchange));
    if (response.Success)
        LogAccount(response.Data.primaryWalletAddress, response.Data.primaryWalletType, response.Data.playerId);
    return response;
}

}  // namespace tandor
