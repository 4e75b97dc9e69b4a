/*
 * Signs the player in with a social account, exchanges that for a cloud id token and presents the
 * token to the backend, whose answer becomes the session wallet. `Login` and a restored session
 * meet in `StartFirebaseLoginOnBE`; a session the backend still knows skips that and goes straight
 * to `ProcessWalletSignInData`. `InitFirebase` must run first, because both kits are reached
 * through accessors that throw without it. The latest session is held in memory and in
 * `ProtectedStore`, from which a later run can restore it.
 */
#include "client/accounts/providers/firebase_services_manager.h"

#include <filesystem>

#include "client/accounts/auth_and_payment_service.h"
#include "client/app/settings/outside_services.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/backend/rest_api_services_manager.h"

namespace tandor {
namespace {

template <class Kit>
Kit& Initialized(const std::shared_ptr<Kit>& kit) {
    if (!kit) throw std::logic_error("The social sign-in has not been initialised.");
    return *kit;
}

}  // namespace

Task<bool> FirebaseServicesManager::CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    const SignInListeners listeners{sessionCallback, statusUpdate};
    // The backend's own session is tried first, as it needs neither the saved record nor the
    // social account.
    if (const auto account = co_await FindBackendSession(listeners)) {
        co_return co_await ProcessWalletSignInData(*account, listeners);
    }
    // Tells only that a record exists. Whether it can be read turns out in
    // `StartSessionVerification`.
    if (!HasSavedSession()) co_return false;

    Log::Error("Starting the login with the saved session");
    Log::Info("{0}::CheckSessions() found a session saved... logging in...", ClassName(typeid(*this)));
    const SessionResponse verified = co_await StartSessionVerification();
    // Ends without telling the listeners, so that the next provider can be asked.
    if (!verified.Success) co_return false;

    listeners.Progress("Session found, try to re-login");
    co_await StartFirebaseLoginOnBE(verified.Data, listeners);
    // True means that this provider has taken the sign-in over, not that the backend accepted it:
    // a refusal has already gone to the listeners.
    co_return true;
}

void FirebaseServicesManager::Logout() {
    // Deleted first, so that the saved session is gone even when `Social` throws for want of a
    // kit.
    CleanUpSessionData();
    Social().SignOut();
}

Task<bool> FirebaseServicesManager::Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    const SignInListeners listeners{sessionCallback, statusUpdate};
    const SessionResponse session = co_await LoginAsync();
    if (!session.Success) {
        co_await listeners.Fail("Failed to login", session.Message);
        co_return false;
    }
    listeners.Progress("Start login");
    co_await StartFirebaseLoginOnBE(session.Data, listeners);
    co_return true;
}

Task<GenericAsyncResponse<PaymentData>> FirebaseServicesManager::Pay(std::string arenaId, DeckDataObject deck) {
    return PaymentRestAPI::Pay(std::move(arenaId), std::move(deck));
}

Task<FirebaseServicesManager::SessionResponse> FirebaseServicesManager::SignInSilently() {
    co_return co_await GetFirebaseSession(co_await Social().SignInSilently());
}

Task<FirebaseServicesManager::SessionResponse> FirebaseServicesManager::LoginAsync() {
    Log::Info("Login started");
    // Empties the session in memory, so that a failed attempt leaves no earlier tokens there. The
    // stored record stays until a new one is saved over it.
    _session = FirebaseSessionInfo{};
    co_return co_await GetFirebaseSession(co_await Social().SignIn());
}

std::string FirebaseServicesManager::FirebaseSessionKey() {
    // The working folder is part of the key, so copies run from different folders keep separate
    // sessions: started in /games/a, the key ends in "Session-/games/a". A session saved under one
    // folder is not found from another.
    return "FirebaseServicesManager.Session-" + std::filesystem::current_path().string();
}

bool FirebaseServicesManager::HasSavedSession() {
    return ProtectedStore::Get(FirebaseSessionKey()).has_value();
}

void FirebaseServicesManager::SaveSessionRecord(const FirebaseSessionInfo& session) {
    ProtectedStore::Set(FirebaseSessionKey(), WriteJson(session));
}

std::optional<FirebaseSessionInfo> FirebaseServicesManager::LoadSessionRecord() {
    return LoadRecord<FirebaseSessionInfo>(FirebaseSessionKey(), "FirebaseSession");
}

void FirebaseServicesManager::CleanUpSessionData() {
    ProtectedStore::Delete(FirebaseSessionKey());
}

void FirebaseServicesManager::InitFirebase() {
    const OutsideServices settings = Settings();
    const AccountKits& kits = AuthAndPaymentService::Kits();
    // An empty maker throws `std::bad_function_call` here, so the kits must have been installed by
    // now.
    _auth = kits.cloudAuth(settings.CloudAuthUrl, {settings.CloudApiKey, settings.CloudAppId, settings.CloudProjectId});
    // The handlers read the kit through `Auth`, so `_auth` must be set before they are subscribed.
    _auth->StateChanged.Subscribe(*this, &FirebaseServicesManager::AuthOnStateChanged);
    _auth->IdTokenChanged.Subscribe(*this, &FirebaseServicesManager::AuthOnIdTokenChanged);

    _social = kits.socialSignIn(settings.SocialSignInUrl);
    // The three requests bring the fields that `GetFirebaseSession` reads from the user: the auth
    // code, the email and the id token.
    _social->Configure({.requestAuthCode = true,
                        .requestEmail = true,
                        .requestIdToken = true,
                        .webClientId = settings.SocialWebClientId});
    // Not awaited, so initialisation does not wait for the outcome, and a missing dependency shows
    // up only in the log.
    CheckDependencies();
}

Task<> FirebaseServicesManager::CheckDependencies() {
    const CloudDependencyStatus status = co_await Auth().CheckAndFixDependencies();
    if (status != CloudDependencyStatus::Available)
        co_return Log::Error("The cloud kit's dependencies are not available: {0}", status);

    Log::Info("The cloud kit's dependency check is done");
    Auth().EnableAnalyticsCollection();
}

void FirebaseServicesManager::AuthOnStateChanged() {
    const ICloudAuth& sender = Auth();
    Log::Info("AuthOnStateChanged : {0}", ClassName(typeid(sender)));
    // With nobody signed in, the empty account stands in and the logged id is blank.
    Log::Info("signedIn = {0}", sender.CurrentUser().value_or(SocialAccount{}).userId);
}

void FirebaseServicesManager::AuthOnIdTokenChanged() {
    const ICloudAuth& sender = Auth();
    Log::Info("AuthOnIdTokenChanged : {0}", ClassName(typeid(sender)));
}

ICloudAuth& FirebaseServicesManager::Auth() const {
    return Initialized(_auth);
}

ISocialSignIn& FirebaseServicesManager::Social() const {
    return Initialized(_social);
}

Task<FirebaseServicesManager::SessionResponse> FirebaseServicesManager::GetFirebaseSession(
    std::optional<SocialUser> user) {
    if (!user) co_return {false, "Issue with login. Null user "};
    Log::Error("Signed in as {0}", user->email);

    // Must come before the token request below, which concerns the user signed in here.
    _user = co_await Auth().SignInWithCredential({user->idToken, user->authCode});
    Log::Info("email {0} [{1}] [{2}]", _user->email, _user->displayName, _user->userId);

    // The forced refresh asks for a new token instead of a cached one, which could be close to
    // expiry when the backend checks it.
    const std::string idToken = co_await Auth().IdToken(/*forceRefresh=*/true);
    // Both user ids are the social account's, not the one in `_user`. `googleAccessToken` holds
    // the auth code, and `StartSessionVerification` passes it back in the same place of the
    // credential.
    _session = FirebaseSessionInfo{.firebaseIdToken = idToken,
                                   .userId = user->userId,
                                   .googleIdToken = user->idToken,
                                   .googleAccessToken = user->authCode,
                                   .googleUserId = user->userId,
                                   .googleEmail = user->email,
                                   .googleUserName = user->displayName};
    // Saved before the backend has seen the token, so a refusal there still leaves a record for
    // the next `CheckSession` to try.
    SaveSessionRecord(*_session);
    co_return {true, "", *_session};
}

Task<FirebaseServicesManager::SessionResponse> FirebaseServicesManager::StartSessionVerification() {
    const auto fail = [](LogLevel level, const std::string& message) {
        Log::Write(level, "{0}", message);
        return SessionResponse{false, message};
    };

    Log::Info("Start Firebase Session Verification");
    _session = LoadSessionRecord();
    if (!_session) co_return fail(LogLevel::Info, "No valid Firebase Session found");
    // The stored record alone is not enough: reauthentication needs a user whom the cloud kit
    // still holds as signed in.
    if (!Auth().CurrentUser()) co_return fail(LogLevel::Error, "authCurrentUser is null");

    try {
        // A copy, because `_session` may be replaced by another login while the next line is
        // suspended.
        const FirebaseSessionInfo session = *_session;
        co_await Auth().Reauthenticate({session.googleIdToken, session.googleAccessToken});
        SaveSessionRecord(session);
        co_return {true, "", session};
    } catch (const std::exception& error) {
        // Not the end of the attempt: control goes on to the silent sign-in, which fetches new
        // tokens and saves a new record.
        Log::Error("{0}", error.what());
    }

    try {
        // The await must stay inside the try, so that a failure of the silent sign-in is caught
        // here and becomes a plain refusal.
        co_return co_await SignInSilently();
    } catch (const std::exception& error) {
        Log::Error("Failed to re-login. {0}", error.what());
        co_return {false, "The re-authentication failed."};
    }
}

// Session and listeners are taken by value, so the coroutine has its own copies across its
// suspensions.
Task<> FirebaseServicesManager::StartFirebaseLoginOnBE(FirebaseSessionInfo session, SignInListeners listeners) {
    Log::Info("StartFirebaseLoginOnBE ");
    listeners.Progress("Connecting account to our servers");
    const SignInResponse reply =
        co_await RestApi()->SignInWithFirebase(session.firebaseIdToken, "firebase", session.userId, "Google",
                                               session.googleUserId, session.googleUserName, session.googleEmail);
    if (!reply.Success) {
        const std::string message = "BE: signing message error: " + reply.Message;
        // The refusal reaches the listeners alone. This task has no result, so its callers cannot
        // tell it from success.
        co_return co_await listeners.Fail(message, message);
    }
    Log::Info("SignIn success: {0}", reply.Message);
    co_await ProcessWalletSignInData(reply.Data, listeners);
}

Task<bool> FirebaseServicesManager::ProcessWalletSignInData(CustodialWalletLoginData account,
                                                            SignInListeners listeners) {
    SetSessionWallet(account);
    listeners.Progress("Login OK, Open lobby");
    // A failed account request is reported to the listeners and does not change the true returned
    // below.
    co_await GetAccountInfo(listeners);
    co_return true;
}

Task<> FirebaseServicesManager::GetAccountInfo(SignInListeners listeners) {
    constexpr const char* FAILED = "Failed to get account data";
    // A failure ends here, so `LogPlayerIn` runs only after the account data has arrived.
    if (!(co_await RestApi()->GetAccountInfo()).Success) co_return co_await listeners.Fail(FAILED, FAILED);

    listeners.Progress("Receiving player data");
    co_await LogPlayerIn(listeners);
}

}  // namespace tandor
