/*
 * Drives sign-in from the login screen. On opening, Initialize asks AuthAndPaymentService to check
 * for sessions; a provider button instead goes through OnLoginMethodSelected to Login. Both paths
 * share two callbacks: OnStatusUpdate shows or closes the loading feedback, and the session
 * callback leads to OnPlayerLoggedInCallback, which shows the error or goes on to the server
 * login. When the player closes the feedback, the login is reset.
 */
#include "client/accounts_view/login/login_screen.h"

#include "client/accounts/auth_and_payment_service.h"
#include "client/accounts/hide_in_ios_store_helper.h"
#include "client/analytics/analytics_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/backend/be_services_manager.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {

void LoginScreen::OnCreate() {
    BaseScreen::OnCreate();
    Construct();
    if (appleButton) appleButton->SetActive(false);
    // The widgets come from BuildLayout, which must have run by now: version is used without a
    // null check.
    version->SetText("v" + ApplicationSettings::Get().version.ToString());
    // The same flag goes to the whole list, so these objects are shown or hidden together.
    for (const Ref<Object>& object : objectsToHideOnIOSProd) {
        if (object) object->SetActive(HideInIOSStoreHelper::ShouldShow);
    }
}

void LoginScreen::Construct() {
    _analyticsManager = ServiceLocator::Get<AnalyticsManager>();
}

Task<> LoginScreen::Initialize() {
    messageTxt->SetText("");
    TandorScreenManager::Close<LoadingFeedbackScreen>();
    AuthAndPaymentService::CheckSessions(BindSessionCallback(), {*this, &LoginScreen::OnStatusUpdate});
    UAEventsHelper::Event("login_screen");
    return {};
}

void LoginScreen::OnButtonPressed_Terms() {
    SystemBrowser::Open(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetTermsOfServiceUrl());
}

void LoginScreen::OnButtonPressed_Policy() {
    SystemBrowser::Open(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetPolicyOfUseUrl());
}

void LoginScreen::OnLoginMethodSelected(LoginService loginService) {
    // Sent before the lookup, so a start is counted even when FindService returns null and nothing
    // follows.
    _analyticsManager->SendLoginStartedEvent(loginService);
    LoginMethodSelectedCallback(AuthAndPaymentService::FindService(loginService));
}

Task<> LoginScreen::LoginMethodSelectedCallback(Ref<IAuthAndPaymentService> service) {
    if (!service) co_return;
    messageTxt->SetText("");

    const SessionCallback report = BindSessionCallback();
    const StatusUpdate statusUpdate{*this, &LoginScreen::OnStatusUpdate};
    // Login gets the same report callback that is used here for a false result, so both end in
    // OnPlayerLoggedInCallback.
    if (!co_await AuthAndPaymentService::Login(service, report, statusUpdate))
        co_await report(false, "Failed to login");
}

SessionCallback LoginScreen::BindSessionCallback() {
    // The Ref is tested when the callback runs, not when it is bound: if the screen is gone by
    // then, an empty task is returned and no member is touched.
    return [screen = Ref<LoginScreen>(*this)](bool success, std::string message) {
        return screen ? screen->OnPlayerLoggedInCallback(success, std::move(message)) : Task<>();
    };
}

Task<> LoginScreen::OnPlayerLoggedInCallback(bool success, std::string errorMessage) {
    Attribution::SetCustomUserId(CustodialWalletServicesManager::CustodialWallet()->PubKey());
    Log::Info("player logged in");
    // Sent for failures too, with the flag telling them apart.
    _analyticsManager->SendLoginFinishedEvent(success);
    if (!success) {
        Log::Error("Error: {0}", errorMessage);
        TandorScreenManager::Close<LoadingFeedbackScreen>();
        co_return messageTxt->SetLiteralText(errorMessage);
    }

    // A successful login can replace this screen, so the lines after the wait use services and
    // statics, not members.
    co_await ServiceLocator::Get<BEServicesManager>()->ProcessServerLogin();
    Log::Info("player login ended");
    UAEventsHelper::Event("login_completed");
    Attribution::SetGlobalProperty("wallet", CustodialWalletServicesManager::CustodialWallet()->PubKey());
}

// A true status means progress, not a finished login: it opens the feedback with the new message
// in place of the previous one. False closes it.
void LoginScreen::OnStatusUpdate(bool success, const std::string& message) {
    if (!success) return TandorScreenManager::Close<LoadingFeedbackScreen>();

    const LoadingFeedbackScreenContext feedback{.Message = message,
                                                .CloseCallback = {*this, &LoginScreen::LoadingFeedbackClosed}};
    TandorScreenManager::Open<LoadingFeedbackScreen>(feedback, {.replaceExisting = true});
}

void LoginScreen::LoadingFeedbackClosed() {
    messageTxt->SetText("Log-in was terminated by user");
    AuthAndPaymentService::ResetLogin();
}

}  // namespace tandor
