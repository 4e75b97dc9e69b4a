/*
 * Checks how a custodial wallet keeps its login session over restarts, and how the mobile host
 * signs the user out and opens the store page. Tests write through CustodialWallet or straight
 * into the preferences, call Restart, and read the result through CustodialWalletServicesManager,
 * so a value that lived only in memory would be missed. The same token constant is used
 * throughout, which lets one helper search the log and the data folder for it.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "client/accounts/auth_and_payment_service.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/account/interaction.h"
#include "client/app/settings/application_settings.h"
#include "client/backend/be_services_manager.h"
#include "platform/base/files.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/client_test.h"
#include "tests/support/opened_links.h"

namespace tandor::test {
namespace {

constexpr const char* TOKEN = "session=very-secret";

class Account : public ClientTest {
protected:
    // Asks the manager for the wallet anew at each call, so after Restart the answer comes from
    // what was stored.
    static std::string StoredToken(LoginService service) {
        return CustodialWalletServicesManager::WalletForLoginService(service)->TndToken();
    }

    void ExpectTokenNowhereInTheClear() const {
        EXPECT_EQ(log.Count("very-secret"), 0);
        // Searches the whole data folder and not just the token's own file, so a copy left in the
        // preferences is found too. The name of the file is printed on failure.
        for (const std::string& file : ListFiles(Profile::DataFolder())) {
            EXPECT_FALSE(Contains(*ReadFile(Profile::DataFolder() + "/" + file), "very-secret")) << file;
        }
    }
};

TEST_F(Account, ASessionSurvivesARestartForItsOwnProviderUntilSignOut) {
    CustodialWallet(LoginService::Fractal).SetTndToken(TOKEN);

    Restart();
    EXPECT_EQ(StoredToken(LoginService::Fractal), TOKEN);
    // A wallet of another provider must show neither the stored session nor the text passed as its
    // last argument.
    EXPECT_EQ(CustodialWallet(LoginService::Phantom, "", "", "", "", "", "", 0, "", "given").TndToken(), "");
    ExpectTokenNowhereInTheClear();

    // Signing out of the wallet signs out of the providers, as the start-up has it.
    const Ref<MobileInteraction> host = Object::Create("Host")->Add<MobileInteraction>();
    host->LoggingOutOfWallet.Subscribe(host, &AuthAndPaymentService::Logout);
    host->LogOutUserFromWallet();
    Restart();
    EXPECT_EQ(StoredToken(LoginService::Fractal), "");
}

TEST_F(Account, TheWalletsTwoNamesForItsAddressSetOneFieldAndTellTheChange) {
    CustodialWallet wallet(LoginService::Phantom, "user", "first", "external", "", "ann@example.com");
    EXPECT_EQ(wallet.LoginService(), LoginService::Phantom);
    // Joining two values lets one comparison check two getters, here and below.
    EXPECT_EQ(wallet.PrimaryWalletType() + wallet.Email(), "externalann@example.com");

    wallet.SetPrimaryPubKey("second");
    EXPECT_EQ(wallet.PrimaryWalletAddress() + wallet.PubKey(), "secondsecond");
    wallet.SetPrimaryWalletAddress("third");
    EXPECT_EQ(wallet.PrimaryWalletAddress() + wallet.PubKey(), "thirdthird");
    EXPECT_EQ(log.Count("PrimaryWalletAddress changed from first to second"), 1);
    // The old value in this line was written by the other setter, which proves that both work on
    // one field.
    EXPECT_EQ(log.Count("PrimaryWalletAddress changed from second to third"), 1);

    wallet.SetPrimaryWalletType("custodial");
    EXPECT_EQ(wallet.PrimaryWalletType(), "custodial");
    EXPECT_EQ(wallet.PrimaryWalletAddress(), "third");
    EXPECT_EQ(log.Count("PrimaryWalletType changed from external to custodial"), 1);
}

TEST_F(Account, AnUpdateIsFetchedFromTheAppsOwnPageInTheStore) {
    const OpenedLinks opened;
    Object::Create("Host")->Add<MobileInteraction>()->UpdateVersion();
    ASSERT_THAT(opened.links,
                testing::ElementsAre("https://play.google.com/store/apps/details?id=example.tandor.client"));

    // Services that were never initialised, as the spectator's, still reach the phone's host.
    const Ref<Object> services = Object::Create("Services");
    const Ref<BEServicesManager> backend = services->Add<BEServicesManager>();
    // Set by hand, because nothing initialises the manager in this test.
    backend->mobileInteraction = services->Add<MobileInteraction>();
    backend->UpdateVersion();
    // Counts the link of the first call as well, so the second call has opened exactly one.
    EXPECT_EQ(opened.links.size(), 2u);
}

TEST_F(Account, ASessionInThePlainPreferencesIsMovedToTheProtectedStore) {
    Preferences::SetString(CustodialWallet::TND_TOKEN_KEY, TOKEN);
    Preferences::SetString(CustodialWallet::TND_TOKEN_SERVICE_KEY, "Firebase");
    Restart();
    EXPECT_EQ(StoredToken(LoginService::Firebase), TOKEN);
    ExpectTokenNowhereInTheClear();

    // The first restart moves the session. A second one shows that the moved copy was really
    // saved, as the plain one is gone by then.
    Restart();
    EXPECT_EQ(StoredToken(LoginService::Firebase), TOKEN);

    // Signing out also forgets a session that is still in the plain preferences.
    CustodialWallet wallet(LoginService::Firebase);
    Preferences::SetString(CustodialWallet::TND_TOKEN_KEY, TOKEN);
    Preferences::SetString(CustodialWallet::TND_TOKEN_SERVICE_KEY, "Firebase");
    wallet.Logout();
    Restart();
    EXPECT_EQ(StoredToken(LoginService::Firebase), "");
}

}  // namespace
}  // namespace tandor::test
