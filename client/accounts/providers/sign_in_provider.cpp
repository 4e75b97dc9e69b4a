/*
 * Holds the steps that sign-in providers have in common, apart from how each one identifies the
 * player. A provider can look for a stored backend session, set the resulting account as the
 * current wallet, and finish with the player login, whose result goes to the session callback.
 * Progress and trouble texts go through the same pair of listeners.
 */
#include "client/accounts/providers/sign_in_provider.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/backend/rest_api_services_manager.h"

namespace tandor {

void SignInListeners::Progress(const std::string& text) const {
    ActionExtenstionHelpers::TryInvoke(statusUpdate, true, text);
}

void SignInListeners::Trouble(const std::string& text) const {
    ActionExtenstionHelpers::TryInvoke(statusUpdate, false, text);
}

// The session callback's own task is handed back, so awaiting Fail also waits until that callback
// has finished.
Task<> SignInListeners::Fail(const std::string& notice, std::string message) const {
    Trouble(notice);
    return sessionCallback(false, std::move(message));
}

OutsideServices SignInProvider::Settings() {
    return ServiceLocator::Get<EnvironmentSettingsProvider>()->Services();
}

Ref<RestApiServicesManager> SignInProvider::RestApi() {
    // An empty lookup is not kept, so a service registered later is found by the next call.
    if (!_restApiServicesManager) _restApiServicesManager = ServiceLocator::TryGet<RestApiServicesManager>();
    if (!_restApiServicesManager) Log::Error("{0}::There is no RestAPI", ClassName(typeid(*this)));
    return _restApiServicesManager;
}

Task<std::optional<CustodialWalletLoginData>> SignInProvider::FindBackendSession(SignInListeners listeners) {
    const auto reply = co_await AuthRestAPI::ValidateSessionToken(Type());
    // No reply means no session, which is reported to nobody and lets the provider go on to a full
    // sign-in.
    if (!reply) co_return std::nullopt;
    listeners.Progress("Session found, try to re-login");
    co_return reply->Data;
}

void SignInProvider::SetSessionWallet(const CustodialWalletLoginData& account) const {
    CustodialWalletServicesManager::SetCustodialWallet(
        std::make_shared<CustodialWallet>(Type(), account.tandorUserId, account.walletAddress, account.walletType));
}

Task<bool> SignInProvider::LogPlayerIn(SignInListeners listeners) {
    const auto login = co_await RestApi()->PlayerLogin();
    co_await listeners.sessionCallback(login.Success, login.Message);
    co_return login.Success;
}

}  // namespace tandor
