#include "client/accounts/providers/fractal_services_manager.h"

#include <filesystem>

#include "client/app/settings/outside_services.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/backend/rest_api_services_manager.h"

namespace tandor {

void FractalServicesManager::Initialize() {
    const OutsideServices settings = Settings();
    _api = std::make_shared<FractalRestApi>(settings.FractalAuthUrl, settings.FractalApiUrl, settings.FractalClientId,
                                            _scopes);
}

Task<bool> FractalServicesManager::CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    const SignInListeners listeners{sessionCallback, statusUpdate};
    if (const auto account = co_await FindBackendSession(listeners)) {
        co_return co_await ProcessWalletSignInData(*account, listeners);
    }
    if (!HasSavedSession()) co_return false;

    listeners.Progress("Active fractal session found");
    const SessionResponse session = co_await CheckSessionAsync();
    if (!session.Success) {
        co_await listeners.Fail("Session is not valid", "session is not valid");
        co_return false;
    }

    listeners.Progress("Verifying fractal session");
    const auto user = co_await GetFractalUserInfo();
    if (!user.Success) {
        co_await listeners.Fail("Fractal session is not valid", "Fractal session is not valid");
        co_return false;
    }
    co_await StartFractalLoginOnBE(session.Data.bearerToken, user.Data, listeners);
    co_return true;
}

Task<bool> FractalServicesManager::Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) {
    const SignInListeners listeners{sessionCallback, statusUpdate};
    const SessionResponse session = co_await LoginAsync();
    if (!session.Success) {
        co_await listeners.Fail("Failed to login with fractal", session.Message);
        co_return false;
    }

    const std::string bearerToken = session.Data.bearerToken;
    const auto user = co_await GetFractalUserInfo();
    if (!user.Success) {
        co_await listeners.Fail("Failed to get Fractal user info", user.Message);
        co_return false;
    }
    co_await StartFractalLoginOnBE(bearerToken, user.Data, listeners);
    co_return true;
}

Task<GenericAsyncResponse<PaymentData>> FractalServicesManager::Pay(std::string arenaId, DeckDataObject deck) {
    return PaymentRestAPI::Pay(std::move(arenaId), std::move(deck));
}

std::string FractalServicesManagerEditor::FractalSession() const {
    return "FractalServicesManager.Session-" + std::filesystem::current_path().string();
}

bool FractalServicesManager::HasSavedSession() const {
    return ProtectedStore::Get(FractalSession()).has_value();
}

void FractalServicesManager::SaveSessionRecord(const FractalSessionInfo& session) const {
    ProtectedStore::Set(FractalSession(), WriteJson(session));
}

std::optional<FractalSessionInfo> FractalServicesManager::LoadSessionRecord() const {
    return LoadRecord<FractalSessionInfo>(FractalSession(), "FractalSession");
}

void FractalServicesManager::CleanUpSessionData() const {
    ProtectedStore::Delete(FractalSession());
}

FractalRestApi& FractalServicesManager::Api() {
    if (!_api) throw std::logic_error("The wallet platform's client has not been initialised.");
    return *_api;
}

Task<FractalServicesManager::SessionResponse> FractalServicesManager::LoginAsync() {
    Log::Info("Login started");
    _session = {};
    const auto approvalUrl = co_await Api().GetAuthUrlAsync();
    if (!approvalUrl.Success) co_return {false, "Communication error with Fractal services."};

    FractalRestApi::OpenAuthenticationUrl(approvalUrl.Data);
    co_return co_await LoginPooler();
}

Task<FractalServicesManager::SessionResponse> FractalServicesManager::LoginPooler() {
    for (int poll = 0; poll < LOGIN_PULL_TIMES; ++poll) {
        Log::Info("GetAuthResult...");
        co_await TandorAwaiter::DelayAsync(LOGIN_PULL_DELAY_SEC);
        const SessionResponse result = co_await Api().GetAuthResultAsync();
        Log::Info("got result");
        if (!result.Success) continue;

        _session = result.Data;
        SaveSessionRecord(_session);
        co_return result;
    }
    co_return {false, "Login not approved at Fractal's website."};
}

Task<FractalServicesManager::SessionResponse> FractalServicesManager::CheckSessionAsync() {
    Log::Info("Start Fractal Session Verification");
    const std::optional<FractalSessionInfo> saved = LoadSessionRecord();
    _session = saved.value_or(FractalSessionInfo{});
    if (!saved) co_return {false, "No valid Fractal Session found"};

    const SessionResponse renewed = co_await Api().TryRefreshSession(_session.refreshToken);
    if (!renewed.Success) co_return {false, "Communication error with Fractal services. " + renewed.Message};

    // The platform's refresh tokens do not rotate: only the bearer token is new.
    _session.bearerToken = renewed.Data.bearerToken;
    SaveSessionRecord(_session);
    co_return {true, "", _session};
}

Task<GenericAsyncResponse<FractalUserInfo>> FractalServicesManager::GetFractalUserInfo() {
    return Api().GetUserInfoAsync(_session.bearerToken);
}

Task<> FractalServicesManager::StartFractalLoginOnBE(std::string bearerToken, FractalUserInfo user,
                                                     SignInListeners listeners) {
    listeners.Progress("Login with fractal session");
    const SignInResponse reply =
        co_await RestApi()->SignInWithFractal(bearerToken, "fractal", "Google", user.accountPublicKey, user.username);
    if (!reply.Success) {
        co_return co_await listeners.Fail("Fractal login error, please re-login",
                                          "BE: signing message error: " + reply.Message);
    }
    Log::Info("SignIn success: {0}", reply.Message);
    SetSessionWallet(reply.Data);
    listeners.Progress("Receiving user data");
    co_await GetAccountInfo(listeners);
}

Task<bool> FractalServicesManager::ProcessWalletSignInData(CustodialWalletLoginData account,
                                                           SignInListeners listeners) {
    SetSessionWallet(account);
    listeners.Progress("Login OK, Open lobby");
    co_await GetAccountInfo(listeners);
    co_return true;
}

Task<> FractalServicesManager::GetAccountInfo(SignInListeners listeners) {
    const auto info = co_await RestApi()->GetAccountInfo();
    if (!info.Success) co_return co_await listeners.Fail("Failed to get user data", info.Message);

    listeners.Progress("Receiving player data");
    co_await LogPlayerIn(listeners);
}

}  // namespace tandor
