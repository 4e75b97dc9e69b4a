#pragma once

#include "client/accounts/login/login_screen.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "tests/support/journey.h"

namespace tandor::test {

inline constexpr LoginService PROVIDERS[] = {LoginService::Firebase, LoginService::Fractal, LoginService::Phantom};

/// The client with a player who can work each of the three providers.
class AccountsJourney : public Journey {
protected:
    static Ref<BEServicesManager> Backend() { return ServiceLocator::Get<BEServicesManager>(); }

    /// All that the player does for a sign-in, in the window and in the browser.
    void Authorize(LoginService provider) {
        if (provider == LoginService::Firebase) {
            driver.TapWhenReady("LoginScreen/Google");
            driver.TapWhenReady("local-1");
        } else if (provider == LoginService::Fractal) {
            sandbox.AnswerApproval(OpenApprovalPage());
        } else {
            driver.TapWhenReady("LoginScreen/Phantom Wallet");
            AnswerWallet("CONNECT WALLET");
            AnswerWallet("SIGN MESSAGE");
        }
    }

    std::string OpenApprovalPage() {
        openedLinks.clear();
        driver.TapWhenReady("LoginScreen/Fractal");
        driver.WaitUntil([this] { return !openedLinks.empty(); }, "the approval page");
        return openedLinks.back();
    }

    void AnswerWallet(const std::string& question, const std::string& answer = "APPROVE") {
        driver.WaitForText(question);
        driver.TapWhenReady("WalletConsentSheet/" + answer);
    }

    /// From a start with no account to the lobby.
    SandboxPlayer SignUp(LoginService provider) {
        Start();
        Authorize(provider);
        driver.TapWhenReady("ACCEPT");
        WaitForLobby();
        return sandbox.Players().back();
    }

    /// What the navigation menu's entry does.
    void LogOut() {
        // A player takes longer to open the menu than the lobby does to finish its requests.
        driver.WaitUntil([this, until = clock.Seconds() + 0.5] { return clock.Seconds() > until; });
        Backend()->LogOut();
        TandorScreenManager::SwitchTo<LoginScreen>();
        ExpectLoginScreenToStay();
    }

    void Restart() {
        Quit();
        Start();
    }

    /// The screen ends up with this message and a working button, once any error popup is dismissed.
    void ExpectLoginScreenToStay(const std::string& message = "") {
        driver.WaitForText(message.empty() ? "SIGN IN WITH" : message, 40);
        driver.Wait(1);
        if (driver.Find("ErrorPopup")) driver.Tap("ErrorPopup/Continue");
        driver.Wait(1);
        EXPECT_THAT(driver.TextOf("LoginScreen/Message"), testing::StartsWith(message));
        EXPECT_TRUE(driver.CanTap("LoginScreen/Google"));
    }
};

}  // namespace tandor::test
