/*
 * Plays whole sign-in journeys through the game's screens against a sandboxed backend that can
 * fail, hold or count the requests to a named route. A typical test sets a fault, starts or
 * restarts the game, goes through a provider's sign-in, and then checks the screen, the request
 * counts, the log and the stored records. The sandbox, driver, log and clock come from the base
 * fixture and are shared by the steps of a test, so request counts run on across restarts until
 * they are forgotten. Faults must therefore be set before the step that sends the request. The
 * parameterised fixture near the end repeats two journeys for the values in PROVIDERS.
 */
#include <filesystem>
#include <map>

#include "client/accounts/auth_and_payment_service.h"
#include "client/accounts/providers/firebase_services_manager.h"
#include "client/accounts/providers/fractal_rest_api.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/application_settings.h"
#include "platform/kits/attribution/attribution.h"
#include "platform/kits/wallet/wallet_connection.h"
#include "tests/journeys/accounts/accounts_journey.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;

// The shortest pause that counts as inactivity: 1800 seconds lead back to the login screen and
// 1799 do not. It has to agree with the limit the game applies, because one test checks both sides
// of it.
constexpr int INACTIVITY_LIMIT_SECONDS = 1800;

// Adds the two things these journeys do outside the screens: dropping the backend's session alone,
// and letting time pass while the game is paused.
class SigningIn : public AccountsJourney {
protected:
    // Logs out the custodial wallet directly instead of going through AuthAndPaymentService, so
    // the provider's own stored record stays. The next start then has to sign in from that record.
    void ForgetBackendSession() { CustodialWalletServicesManager::CustodialWallet()->Logout(); }

    // The clock moves while the engine is paused, so the whole time counts as a pause and not as
    // play. The single step afterwards gives the game one frame to react, so callers can check the
    // screen straight away.
    void Pause(double seconds) {
        Engine::Current().SetPaused(true);
        clock.Advance(seconds);
        Engine::Current().SetPaused(false);
        driver.Step();
    }
};

TEST_F(SigningIn, ANewcomerMakesAnAccountTakesTheSecondHandleAndReachesTheLobby) {
    Start();
    driver.TapWhenReady("Terms of Service");
    driver.Tap("Privacy Policy");
    EXPECT_THAT(openedLinks,
                testing::ElementsAre(sandbox.Setting("TermsOfServiceUrl"), sandbox.Setting("PolicyOfUseUrl")));
    EXPECT_FALSE(driver.Shows("Apple"));
    EXPECT_THAT(driver.Texts(), testing::Contains("v" + ApplicationSettings::Get().version.ToString()));
    Shot("LoginScreen");

    driver.Tap("Google");
    driver.WaitForText("LOCAL");
    Shot("AccountChooserSheet");
    driver.Tap("NEW ACCOUNT");

    // Both conditions are needed, since the handle is read on the next line and ANOTHER is tapped
    // soon after.
    driver.WaitUntil([this] { return driver.Find("Handle") && driver.CanTap("ANOTHER"); }, "the handle form");
    const std::string first = driver.TextOf("Handle");
    // Only the proposal on show can be accepted, so the buttons wait for the next one, and for an acceptance.
    sandbox.Fail("generatePlayerHandle", Fault::Hold());
    driver.Tap("ANOTHER");
    // With the reply held, a few frames are enough to show the waiting state: no handle, a spinner
    // and no way to accept.
    driver.Step(5);
    EXPECT_FALSE(driver.Find("Handle"));
    EXPECT_TRUE(driver.Find("SelectPlayerHandleScreen/Spinner"));
    EXPECT_FALSE(driver.CanTap("ACCEPT"));
    sandbox.ClearFaults();
    // Comparing with the first handle keeps the wait from ending on the old proposal.
    driver.WaitUntil([&] { return driver.Find("Handle") && driver.TextOf("Handle") != first; }, "another handle");
    EXPECT_FALSE(driver.Find("SelectPlayerHandleScreen/Spinner"));
    const std::string second = driver.TextOf("Handle");
    Shot("SelectPlayerHandleScreen");
    // Holding the acceptance keeps the form open long enough to see that neither button can be
    // tapped twice.
    sandbox.Fail("acceptHandleEndPoint", Fault::Hold());
    driver.Tap("ACCEPT");
    driver.Step(5);
    EXPECT_FALSE(driver.CanTap("ACCEPT"));
    EXPECT_FALSE(driver.CanTap("ANOTHER"));
    sandbox.ClearFaults();
    WaitForLobby();
    EXPECT_FALSE(driver.Shows("An error occurred"));
    // A newcomer is welcomed over the lobby.
    driver.WaitForText("WELCOME TO TANDOR");

    const SandboxPlayer player = sandbox.Players().at(0);
    // The backend must have the handle that was on show when ACCEPT was tapped, not the first
    // proposal.
    EXPECT_EQ(player.handle, second);
    EXPECT_THAT(
        WriteJson(Attribution::RecordedEvents()),
        testing::AllOf(HasSubstr("login_screen"), HasSubstr("login_completed"), HasSubstr(player.walletAddress)));
}

// Breaks off at three points, the account chooser, the wallet's connection and the wallet's
// signature, and signs in properly at the end to show that none of them left anything behind.
TEST_F(SigningIn, CancellingOrRejectingLeavesTheLoginScreenReadyForAnotherTry) {
    Start();
    driver.TapWhenReady("Google");
    driver.TapWhenReady("CANCEL");
    ExpectLoginScreenToStay("Failed to login");
    Shot("LoginScreen_failed");
    // Opened again after a long pause, the screen has forgotten the failure.
    Pause(INACTIVITY_LIMIT_SECONDS);
    // Without an argument no failure message is expected; the next line checks that the message is
    // really empty.
    ExpectLoginScreenToStay();
    EXPECT_EQ(driver.TextOf("LoginScreen/Message"), "");

    driver.Tap("Phantom Wallet");
    driver.WaitForText("LOCAL");
    Shot("WalletConsentSheet_connect");
    // The second argument names the button to press. Without it the wallet's request is granted,
    // as in the next attempt.
    AnswerWallet("CONNECT WALLET", "REJECT");
    ExpectLoginScreenToStay("Failed to login");

    driver.Tap("Phantom Wallet");
    AnswerWallet("CONNECT WALLET");
    driver.WaitForText("SIGN MESSAGE");
    Shot("WalletConsentSheet_message");
    AnswerWallet("SIGN MESSAGE", "REJECT");
    ExpectLoginScreenToStay("Failed to login");
    // A refused signature ends the attempt on the device, so neither rejection may have reached
    // the backend's sign-in route.
    EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), 0);

    Authorize(LoginService::Phantom);
    driver.WaitForText("CHOOSE YOUR HANDLE");
}

TEST_F(SigningIn, TheBrowserWalletTurnsASecondSignInAwayWhileTheFirstWaitsForTheWallet) {
    Start();
    driver.TapWhenReady("Phantom Wallet");
    driver.WaitForText("CONNECT WALLET");

    const Tracked listener;
    std::vector<std::string> notices;
    int outcomes = 0;
    // Calls the service directly, because this second attempt has to arrive while the first is
    // still waiting behind the wallet's sheet.
    const Task<bool> again = AuthAndPaymentService::FindService(LoginService::Phantom)
                                 ->Login(
                                     [&outcomes](bool, std::string) {
                                         ++outcomes;
                                         return Task<>{};
                                     },
                                     {listener, [&notices](bool success, const std::string& text) {
                                          notices.push_back(Format("{0} {1}", success, text));
                                      }});
    // No frame has run since the call, so the refusal must be complete by the time Login returns.
    ASSERT_TRUE(again.IsDone());
    EXPECT_FALSE(again.Result());
    // The notice joins both arguments of the status callback: success is false and the text is
    // "Login in progress". The outcome callback, counted separately, must not run for an attempt
    // that was turned away.
    EXPECT_THAT(notices, testing::ElementsAre("False Login in progress"));
    EXPECT_EQ(outcomes, 0);

    AnswerWallet("CONNECT WALLET");
    AnswerWallet("SIGN MESSAGE");
    driver.WaitForText("CHOOSE YOUR HANDLE");
    // One request shows that the first attempt went on unharmed and that the second added none of
    // its own.
    EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), 1);
}

TEST_F(SigningIn, ALogOutWhileTheBrowserWalletWaitsForItsNonceLeavesNothingToSign) {
    Start();
    sandbox.Fail("nonceEndPoint", Fault::Hold());
    driver.TapWhenReady("Phantom Wallet");
    AnswerWallet("CONNECT WALLET");
    // Waiting for the request places the log-out between the question and its answer. Any earlier,
    // and the test would not cover a late nonce.
    driver.WaitUntil([this] { return sandbox.CountRequests("nonceEndPoint") == 1; }, "the nonce");
    AuthAndPaymentService::Logout();
    // Releases the nonce after the log-out. The attempt must then end as a failure, with no
    // message to sign and no sign-in request.
    sandbox.ClearFaults();
    ExpectLoginScreenToStay("Failed to login");
    EXPECT_FALSE(driver.Shows("SIGN MESSAGE"));
    EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), 0);

    Authorize(LoginService::Phantom);
    driver.WaitForText("CHOOSE YOUR HANDLE");
}

TEST_F(SigningIn, WhicheverStepFailsThePlayerIsToldAndCanTryAgain) {
    // Pairs a fault on one route with the message the login screen must show. An error code other
    // than zero is added to the backend's message, as in "errorCode=7", while code 0 adds nothing.
    // The browser wallet's rows expect the general message even where the social account's name
    // the cause.
    const struct {
        LoginService provider;
        const char* route;
        Fault fault;
        const char* message;
    } cases[] = {
        {LoginService::Firebase, "socialSignIn", Fault::Garbage(), "Failed to login"},
        {LoginService::Firebase, "cloudSignIn", Fault::Status(500), "Failed to login"},
        {LoginService::Firebase, "signInEndPoint", Fault::ErrorCode(7), "BE: signing message error: errorCode=7"},
        {LoginService::Firebase, "signInEndPoint", Fault::ErrorCode(0), "BE: signing message error: "},
        {LoginService::Firebase, "getAccountInfoEndPoint", Fault::Drop(), "Failed to get account data"},
        {LoginService::Firebase, "playerLoginEndPoint", Fault::Status(503), "network error"},
        {LoginService::Fractal, "platformWalletInfo", Fault::Garbage(), "Failed to login"},
        {LoginService::Fractal, "platformWalletInfo", Fault::Status(500), "Failed to login"},
        {LoginService::Fractal, "signInEndPoint", Fault::ErrorCode(7), "BE: signing message error: errorCode=7"},
        {LoginService::Phantom, "signInEndPoint", Fault::Drop(), "Failed to login"},
        {LoginService::Phantom, "playerLoginEndPoint", Fault::ErrorCode(7), "Failed to login"},
    };
    Start();
    // All rows run in one game without a restart, so each also shows that the failure before it
    // left the screen usable.
    for (const auto& [provider, route, fault, message] : cases) {
        SCOPED_TRACE(route);
        // The fault is copied because the table is const. Always() keeps it in force for repeated
        // requests until ClearFaults, so a retry cannot slip past it.
        sandbox.Fail(route, Fault(fault).Always());
        Authorize(provider);
        ExpectLoginScreenToStay(message);
        sandbox.ClearFaults();
    }

    // Stands apart from the table because the wallet is asked to connect but not to sign, and
    // because the details go to the log while the player sees the general message.
    sandbox.Fail("nonceEndPoint", Fault::ErrorCode(0));
    driver.Tap("Phantom Wallet");
    AnswerWallet("CONNECT WALLET");
    ExpectLoginScreenToStay("Failed to login");
    EXPECT_EQ(log.Count("BE: Nonce message error: "), 1);

    Authorize(LoginService::Phantom);
    driver.WaitForText("CHOOSE YOUR HANDLE");
}

TEST_F(SigningIn, AFailedProposalOrAcceptanceIsAnnouncedAndStillLeadsToTheLobby) {
    // When no handle can be proposed, the handle screen is skipped and the player enters the lobby
    // under an error notice.
    sandbox.Fail("generatePlayerHandle", Fault::ErrorCode(7));
    Start();
    Authorize(LoginService::Firebase);
    WaitForLobby();
    EXPECT_TRUE(driver.Shows("An error occurred: "));
    EXPECT_FALSE(driver.Find("SelectPlayerHandleScreen"));

    // The player still has no accepted handle, so the restart restores the session and offers the
    // choice again without a new sign-in.
    Restart();
    sandbox.Fail("acceptHandleEndPoint", Fault::ErrorCode(7));
    driver.TapWhenReady("ACCEPT");
    WaitForLobby();
    EXPECT_TRUE(driver.Shows("An error occurred: "));
    driver.WaitForText("WELCOME TO TANDOR");
}

TEST_F(SigningIn, QuittingHalfWayThroughKeepsWhatWasStored) {
    Start();
    driver.TapWhenReady("Google");
    driver.WaitForText("CHOOSE AN ACCOUNT");
    // The first quit comes before an account is chosen, so the sign-in has to be started again
    // from the login screen.
    Restart();
    // The Google account now has a player, so the journey leads to the lobby and not to the handle
    // form.
    sandbox.AddPlayer();
    sandbox.Fail("playerLoginEndPoint", Fault::Hold());
    Authorize(LoginService::Firebase);
    // By the time the backend's player login is requested, the earlier steps have stored enough to
    // resume. The restart after it must reach the lobby without a tap.
    driver.WaitUntil([this] { return sandbox.CountRequests("playerLoginEndPoint") == 1; }, "the sign-in");
    Restart();
    WaitForLobby();
}

TEST_F(SigningIn, AnUnapprovedPlatformSignInStopsAfterFifteenPollsAndAnEmptyReplyIsNoApproval) {
    Start();
    // One poll gets a successful but empty reply, which must count as "not yet approved" and not
    // as a grant.
    sandbox.Fail("platformToken", Fault::Reply(200, "{}"));
    // No answer is given on the approval page, so the polls run out.
    sandbox.AnswerApproval(OpenApprovalPage(), std::nullopt);
    ExpectLoginScreenToStay("Failed to login");
    // The extra five seconds would reveal polling that went on after the failure; the count must
    // still be 15.
    driver.Wait(5);
    EXPECT_EQ(sandbox.CountRequests("platformToken"), 15);
    EXPECT_EQ(sandbox.CountRequests("platformWalletInfo"), 0);
    EXPECT_EQ(log.Count("Login not approved at Fractal's website."), 1);

    // The first attempt opened its approval page, so the list is emptied to make the check below
    // speak for the second attempt alone.
    openedLinks.clear();
    // An approval address with a file scheme must not be opened. The attempt ends there, so the
    // number of polls stays at 15.
    sandbox.Fail("platformAuthorize", Fault::Reply(200, R"({"approvalUrl":"file:///etc/passwd"})"));
    driver.Tap("Fractal");
    ExpectLoginScreenToStay("Failed to login");
    EXPECT_THAT(openedLinks, testing::IsEmpty());
    EXPECT_EQ(sandbox.CountRequests("platformToken"), 15);
}

TEST_F(SigningIn, WithoutABackendSessionTheSocialOneIsRepeatedAndThenRenewedSilently) {
    SignIn();
    ForgetBackendSession();
    // Drops the counts of the sign-in itself, so that the figures below belong to the restarts.
    sandbox.ForgetRequests();
    Restart();
    WaitForLobby();
    EXPECT_EQ(sandbox.CountRequests("socialSignIn"), 0);

    ForgetBackendSession();
    // With the stored social session refused once, one new social sign-in is made. The count goes
    // from 0 to 1 across the two restarts.
    sandbox.Fail("cloudSignIn", Fault::Status(401));
    Restart();
    WaitForLobby();
    EXPECT_EQ(sandbox.CountRequests("socialSignIn"), 1);

    ForgetBackendSession();
    // A record that is not valid JSON is logged once and leads to the login screen, with no
    // failure message for the player.
    ProtectedStore::Set(FirebaseServicesManager::FirebaseSessionKey(), "{ damaged");
    Restart();
    ExpectLoginScreenToStay();
    EXPECT_EQ(log.Count("Error loading "), 1);
}

TEST_F(SigningIn, WithoutABackendSessionThePlatformOneIsRenewedAndARefusedRenewalIsTriedAgainNextTime) {
    SignUp(LoginService::Fractal);
    ForgetBackendSession();
    // Refuses a single renewal. The next restart succeeds without the faults being cleared, which
    // shows that the record outlived the refusal.
    sandbox.Fail("platformRefresh", Fault::Status(401));
    Restart();
    ExpectLoginScreenToStay("session is not valid");
    EXPECT_FALSE(AuthAndPaymentService::SelectedService()) << "A session that failed its check signs nobody in.";

    Restart();
    WaitForLobby();
    // The one authorisation is that of the sign-up; neither restart sent the player to the
    // approval page again.
    EXPECT_EQ(sandbox.CountRequests("platformAuthorize"), 1);

    // A renewal changes the bearer token alone, whatever else its reply says; one that the platform then refuses
    // leaves the record for the next start.
    const auto saved = [] {
        // value() throws when there is no record, so each use also checks that the session is
        // still stored.
        return ReadJson<FractalSessionInfo>(ProtectedStore::Get("FractalServicesManager.Session").value());
    };
    // Must be read before the renewal, as the later comparisons need the old refresh token and
    // user.
    const FractalSessionInfo before = saved();
    ForgetBackendSession();
    // Offers three changed fields, of which the bearer token alone may be saved: "renewed" is
    // stored, while "other" and "someone" are ignored.
    sandbox.Fail("platformRefresh",
                 Fault::Reply(200, R"({"bearerToken":"renewed","refreshToken":"other","userId":"someone"})"));
    sandbox.Fail("platformWalletInfo", Fault::Status(401));
    Restart();
    ExpectLoginScreenToStay("Fractal session is not valid");
    EXPECT_FALSE(AuthAndPaymentService::SelectedService());
    EXPECT_EQ(saved().bearerToken, "renewed");
    EXPECT_EQ(saved().refreshToken, before.refreshToken);
    EXPECT_EQ(saved().userId, before.userId);

    // A record that can no longer be read is no session, and is left as it is.
    ForgetBackendSession();
    // Clears the earlier renewals from the count, so that 0 below means the damaged record caused
    // no request.
    sandbox.ForgetRequests();
    ProtectedStore::Set("FractalServicesManager.Session", "{ damaged");
    Restart();
    ExpectLoginScreenToStay("session is not valid");
    EXPECT_FALSE(AuthAndPaymentService::SelectedService());
    EXPECT_EQ(log.Count("Error loading "), 1);
    EXPECT_EQ(sandbox.CountRequests("platformRefresh"), 0);
    EXPECT_EQ(ProtectedStore::Get("FractalServicesManager.Session"), "{ damaged");
}

TEST_F(SigningIn, StoredSessionsAreTriedInTheProvidersOrderAndOneThatBreaksIsPassedOver) {
    const SandboxPlayer platformPlayer = SignUp(LoginService::Fractal);
    // Kept as raw text, so exactly the same record can be put back after later sign-ins have
    // removed it.
    const std::string platformRecord = ProtectedStore::Get("FractalServicesManager.Session").value();
    // Each sign-in signs the others out, so the platform's record is put back as an earlier run would have left it.
    const auto signUpAgain = [&](LoginService provider) {
        // The order matters: the platform's record goes back after the lobby is reached, because
        // the sign-in before it would delete it. Requests are forgotten last, so the counts start
        // at the next restart.
        LogOut();
        Authorize(provider);
        driver.TapWhenReady("ACCEPT");
        WaitForLobby();
        ProtectedStore::Set("FractalServicesManager.Session", platformRecord);
        sandbox.ForgetRequests();
    };
    const auto restoredBy = [&] {
        // The provider is read after the lobby has opened, when a service must be selected; before
        // that the dereference could meet an empty reference.
        Restart();
        WaitForLobby();
        return AuthAndPaymentService::SelectedService()->Type();
    };

    // The social account's record and the platform's: the platform comes first, and the social account is not asked.
    signUpAgain(LoginService::Firebase);
    const std::string socialPlayer = Backend()->PlayfabID();
    ForgetBackendSession();
    EXPECT_EQ(restoredBy(), LoginService::Fractal);
    EXPECT_EQ(Backend()->PlayfabID(), platformPlayer.id);
    // Counts cannot be negative, so a sum of 0 shows that neither social route was used.
    EXPECT_EQ(sandbox.CountRequests("cloudSignIn") + sandbox.CountRequests("socialSignIn"), 0);

    // A renewal whose reply cannot be read breaks the platform's check, and the social account's is next.
    ForgetBackendSession();
    sandbox.Fail("platformRefresh", Fault::Garbage());
    EXPECT_EQ(restoredBy(), LoginService::Firebase);
    EXPECT_EQ(Backend()->PlayfabID(), socialPlayer);
    EXPECT_EQ(log.Count("failed to CheckSessions for service Fractal with error"), 1);

    // The browser wallet's backend session comes before the platform's record, which is then not renewed.
    signUpAgain(LoginService::Phantom);
    // The backend session is deliberately not forgotten here, unlike in the two cases above, since
    // it is what restores the browser wallet's player.
    EXPECT_EQ(restoredBy(), LoginService::Phantom);
    EXPECT_EQ(sandbox.CountRequests("platformRefresh"), 0);
}

TEST_F(SigningIn, ChoosingAnotherProviderSignsTheFormerOneOutFirstAndChoosingTheSameOneDoesNot) {
    // Notes what is still stored as its sign-in starts, and then fails without an error.
    struct Noting : FirebaseServicesManager {
        // Looks into the store at the moment the sign-in begins, so the two flags tell whether the
        // former provider had been signed out by then. Returning false without throwing is the
        // quiet kind of failure.
        Task<bool> Login(SessionCallback, StatusUpdate) override {
            platformRecordFound = ProtectedStore::Get("FractalServicesManager.Session").has_value();
            backendTokenFound = ProtectedStore::Get(CustodialWallet::TND_TOKEN_KEY).has_value();
            co_return false;
        }
        bool platformRecordFound = false;
        bool backendTokenFound = false;
    } noting;
    const auto login = [&] {
        const Task<bool> task = AuthAndPaymentService::Login(noting, {}, {});
        driver.WaitUntil([&] { return task.IsDone(); }, "the sign-in");
        EXPECT_FALSE(task.Result());
        // A sign-in that fails without an error keeps its provider chosen.
        EXPECT_EQ(AuthAndPaymentService::SelectedService(), Ref<IAuthAndPaymentService>(noting));
    };
    // Leaves both a platform record and a backend token in the store for the flags to find.
    SignUp(LoginService::Fractal);

    // The chosen provider and the one signing in are the same, so nothing is signed out and both
    // flags are true.
    AuthAndPaymentService::SelectService(noting);
    login();
    EXPECT_TRUE(noting.platformRecordFound);
    EXPECT_TRUE(noting.backendTokenFound);

    // Now the platform is the chosen one, so signing in with another provider must first clear its
    // record and the backend token. Both flags turn false.
    AuthAndPaymentService::SelectService(AuthAndPaymentService::FindService(LoginService::Fractal));
    login();
    EXPECT_FALSE(noting.platformRecordFound);
    EXPECT_FALSE(noting.backendTokenFound);
    // The selected service is a local object of this test, so the selection is dropped before that
    // object goes out of scope.
    AuthAndPaymentService::SelectService({});
}

TEST_F(SigningIn, ABrowserWalletSignInThatBreaksOffDoesNotTurnTheNextOneAway) {
    // Grants an account under a key that no request can carry, so that asking the backend for a nonce throws.
    struct Garbled : IWalletConnection {
        // The line break inside the key is what makes the nonce request throw; connecting to the
        // wallet itself succeeds.
        Task<std::optional<WalletAccount>> Login() override { co_return WalletAccount{"key\nwith a break"}; }
        void Logout() override {}
        Task<std::optional<std::string>> SignMessage(std::string) override { co_return std::nullopt; }
        Task<std::optional<WalletTransaction>> SignTransaction(WalletTransaction) override { co_return std::nullopt; }
    };
    Start();
    AccountKits kits = AuthAndPaymentService::Kits();
    // The first connection is the garbled one and later ones are real, because exchange returns
    // true once and leaves false behind. The flag is behind a shared pointer so that copies of
    // this callable share it. The real factory is captured before the assignment replaces it.
    kits.walletConnection = [real = kits.walletConnection, garbled = std::make_shared<bool>(true)](
                                WalletConnectionOptions options) -> std::shared_ptr<IWalletConnection> {
        if (std::exchange(*garbled, false)) return std::make_shared<Garbled>();
        return real(std::move(options));
    };
    AuthAndPaymentService::InstallKits(kits);

    driver.TapWhenReady("Phantom Wallet");
    ExpectLoginScreenToStay("Failed to login");
    EXPECT_EQ(log.Count("failed to Login for service Phantom Wallet with error"), 1);
    // A sign-in that ends in an exception also loses its place as the chosen provider, which
    // leaves the way open for the next attempt.
    EXPECT_FALSE(AuthAndPaymentService::SelectedService());

    Authorize(LoginService::Phantom);
    driver.WaitForText("CHOOSE YOUR HANDLE");
}

TEST_F(SigningIn, AProviderThatCannotLogOutDoesNotKeepThePlayerSignedIn) {
    struct Stubborn : FirebaseServicesManager {
        // Throws from the provider's own log-out, to show that the rest of the log-out still takes
        // place.
        void Logout() override { throw std::runtime_error("stuck"); }
        Task<bool> Login(SessionCallback, StatusUpdate) override { throw std::runtime_error("broken"); }
    } stubborn;

    SignIn();
    AuthAndPaymentService::SelectService(stubborn);
    AuthAndPaymentService::Logout();
    EXPECT_EQ(log.Count("failed to Logout with error stuck"), 1);
    // The restart proves that nothing stored can restore the player, although the provider failed
    // to log out.
    Restart();
    ExpectLoginScreenToStay();

    // Nor does one whose sign-in breaks off stay chosen.
    const Task<bool> login = AuthAndPaymentService::Login(stubborn, {}, {});
    driver.WaitUntil([&] { return login.IsDone(); }, "the sign-in");
    // The exception from Login reaches the caller as a false result, not as a throw.
    EXPECT_FALSE(login.Result());
    EXPECT_FALSE(AuthAndPaymentService::SelectedService());
}

TEST_F(SigningIn, OnlyAPauseAsLongAsTheLimitLeadsBackThroughTheLoginScreen) {
    SignIn();
    // 1799 seconds, one short of the limit, leave the player where they were.
    Pause(INACTIVITY_LIMIT_SECONDS - 1);
    EXPECT_FALSE(TandorScreenManager::IsOpened<LoginScreen>());

    Pause(INACTIVITY_LIMIT_SECONDS);
    EXPECT_TRUE(TandorScreenManager::IsOpened<LoginScreen>());
    driver.WaitForText("SIGN IN WITH");
    WaitForLobby();
    // The way back uses the stored session: it is validated once and the lobby opens without a
    // tap.
    EXPECT_EQ(sandbox.CountRequests("validateSessionToken"), 1);

    // With the wallet's question open, which is thereby rejected.
    LogOut();
    driver.Tap("Phantom Wallet");
    driver.WaitForText("CONNECT WALLET");
    Pause(INACTIVITY_LIMIT_SECONDS);
    // The wallet's rejected question leaves no failure message, since the screen has been opened
    // afresh.
    ExpectLoginScreenToStay();
    Authorize(LoginService::Phantom);
    driver.WaitForText("CHOOSE YOUR HANDLE");
}

// A player who tires of the load after a sign-in closes its notice and signs in again, so the first load may still be
// under way when they log out. Its late replies then bring nothing back: no lobby, and no request without a session.
TEST_F(SigningIn, ALoadThatOutlastsALogOutOpensNoLobbyAndAsksNothingMore) {
    SignIn();
    // Holds the load at two different requests in turn, so that the log-out is tried at both
    // places.
    for (const char* held : {"getArenaConfigEndPoint", "getProfileEndPoint"}) {
        SCOPED_TRACE(held);
        driver.Wait(1);
        sandbox.Fail(held, Fault::Hold());
        // A held reply slows every frame of a wait down, so the earlier load is started as the login screen starts it,
        // rather than through ten seconds of its notice.
        Backend()->ProcessServerLogin();
        // Gives the new load time to reach the held request before the log-out.
        driver.Wait(1);
        Backend()->LogOut();
        TandorScreenManager::SwitchTo<LoginScreen>();
        // Lets the late reply through after the session is gone; the checks below look for
        // anything it might still set off.
        sandbox.ClearFaults();
        ExpectLoginScreenToStay();
        EXPECT_FALSE(driver.Find("ChooseGameScreen"));
        EXPECT_FALSE(driver.Find("SelectPlayerHandleScreen"));
        EXPECT_THAT(sandbox.Mistakes(), testing::IsEmpty());

        // Signs in again, which proves the late reply did no lasting harm and gives the next round
        // the session it starts from.
        Authorize(LoginService::Firebase);
        WaitForLobby();
    }
}

TEST_F(SigningIn, WithoutTheRemoteEntryNoPauseCounts) {
    // The entry has to be emptied before the sign-in, so that the game does not pick up a limit.
    sandbox.SetSeed("/configs/inactivity_relogin_config", "null");
    SignIn();
    // 18000 seconds, ten times the usual limit, still change nothing.
    Pause(10 * INACTIVITY_LIMIT_SECONDS);
    EXPECT_FALSE(TandorScreenManager::IsOpened<LoginScreen>());
}

class EachProvider : public SigningIn, public testing::WithParamInterface<LoginService> {};

TEST_P(EachProvider, RestoresItsSessionWithNoTapUntilThePlayerLogsOut) {
    const SandboxPlayer player = SignUp(GetParam());
    Restart();
    WaitForLobby();
    EXPECT_EQ(Backend()->PlayfabID(), player.id);
    EXPECT_EQ(AuthAndPaymentService::SelectedService()->Type(), GetParam());
    // The single request belongs to the sign-up, so the restart restored the session without
    // signing again.
    EXPECT_EQ(sandbox.CountRequests("signInEndPoint"), 1);
    ExpectNoSecretInTheOpen();

    LogOut();
    Restart();
    ExpectLoginScreenToStay();
    // After a log-out the same account has to be authorised by hand, but it leads to the same
    // player and skips the handle form.
    Authorize(GetParam());
    WaitForLobby();
    EXPECT_EQ(Backend()->PlayfabID(), player.id);
}

TEST_P(EachProvider, AStuckSignInCanBeClosedAndItsLateAnswerStillCounts) {
    // The Google account has a player already; the others make a new one.
    sandbox.AddPlayer();
    sandbox.Fail("signInEndPoint", Fault::Hold());
    Start();
    Authorize(GetParam());
    // The progress text expected while the sign-in request is held. A provider added to PROVIDERS
    // needs an entry here, or at() throws.
    const std::map<LoginService, std::string> progress = {{LoginService::Firebase, "Connecting account to our servers"},
                                                          {LoginService::Fractal, "Login with fractal session"},
                                                          {LoginService::Phantom, "Sign server data: ["}};
    driver.WaitUntil(
        [&] {
            return driver.Find("LoadingFeedbackScreen") &&
                   driver.TextOf("LoadingFeedbackScreen").find(progress.at(GetParam())) != std::string::npos;
        },
        progress.at(GetParam()));
    // The notice cannot be closed at once, so the test waits before looking for its close button.
    driver.Wait(10);
    driver.TapWhenReady("LoadingFeedbackScreen/Close");
    EXPECT_TRUE(driver.Shows("Log-in was terminated by user"));
    // The closed attempt no longer stands in the way of a new one.
    if (GetParam() == LoginService::Phantom) {
        driver.Tap("Phantom Wallet");
        AnswerWallet("CONNECT WALLET", "REJECT");
        ExpectLoginScreenToStay("Failed to login");
    }

    // Answers the held request after its notice was closed. The sign-in still completes: the
    // social account already has a player and goes to the lobby, and the others go on to choose a
    // handle.
    sandbox.ClearFaults();
    if (GetParam() == LoginService::Firebase) return WaitForLobby();
    driver.WaitForText("CHOOSE YOUR HANDLE");
}

INSTANTIATE_TEST_SUITE_P(, EachProvider, testing::ValuesIn(PROVIDERS),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace tandor::test
