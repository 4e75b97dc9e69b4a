#pragma once

#include <filesystem>

#include "client/accounts_view/login/login_screen.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/engine/storage/protected_store.h"
#include "tests/support/journey.h"
#include "tests/support/main/scratch_folder.h"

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
        driver.WaitUntil([this, until = clock.Seconds() + 0.5] { return clock.Seconds() > until; }, "half a second");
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

    /// The keys of the game's build, which the sandbox makes and keeps in its own files.
    std::vector<std::string> BuildKeys() const {
        return {sandbox.Setting("PhantomSessionPassword"), sandbox.Setting("FractalClientId")};
    }

    /// Every token and code that the client has held, as the sandbox handed them out or took them in.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const Exchange& exchange : sandbox.Requests()) {
            const std::string& cookie = exchange.response.setCookie;
            if (!cookie.empty()) tokens.push_back(Split(Split(cookie, ';').front(), '=').back());
            if (exchange.response.contentType != "application/json" || exchange.route == "content") continue;

            const Json reply = Json::Parse(exchange.response.body);
            for (const char* key : {"idToken", "authCode", "bearerToken", "refreshToken"}) {
                if (reply[key].IsText()) tokens.push_back(reply[key].As<std::string>());
            }
        }
        for (const Exchange& poll : sandbox.Requests("platformToken")) {
            const auto verifier = Json::Parse(poll.request.body)["verifier"].As<std::string>();
            tokens.insert(tokens.end(), {verifier, FromBase64(verifier, Base64Alphabet::UrlSafe).value()});
        }
        if (const auto key = ProtectedStore::Get("LocalWallet.Key")) tokens.push_back(*key);
        return tokens;
    }

    /// No token, code or key is in the log or in a file that the client wrote. The sandbox keeps the build's keys in
    /// files that only their owner may read, and no token or code at all.
    void ExpectNoSecretInTheOpen() const {
        using Texts = std::vector<std::pair<std::string, std::string>>;
        const auto read = [](const std::filesystem::path& folder, Texts& texts) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) texts.emplace_back(entry.path().string(), ReadFile(entry.path()).value());
            }
        };
        Texts clients;
        for (const std::string& line : log.Lines()) clients.emplace_back("the log", line);
        read(ScratchFolder(), clients);
        Texts sandboxes;
        read(std::filesystem::path(sandbox.EnvironmentFile()).parent_path(), sandboxes);
        for (const auto& [path, text] : sandboxes) {
            const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
            EXPECT_EQ(std::filesystem::status(path).permissions() & others, std::filesystem::perms::none) << path;
        }

        const auto expectNoneIn = [](const std::vector<std::string>& secrets, const Texts& texts) {
            for (const std::string& secret : secrets) {
                for (const auto& [where, text] : texts) {
                    const std::size_t at = text.find(secret);
                    if (at != std::string::npos)
                        ADD_FAILURE() << "A secret is in " << where << ": " << text.substr(at > 60 ? at - 60 : 0, 140);
                }
            }
        };
        const std::vector<std::string> tokens = Tokens();
        EXPECT_FALSE(tokens.empty());
        expectNoneIn(tokens, clients);
        expectNoneIn(tokens, sandboxes);
        expectNoneIn(BuildKeys(), clients);
    }
};

}  // namespace tandor::test
