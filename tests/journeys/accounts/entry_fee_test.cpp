/*
 * Pays the entry fee of an arena against the sandbox backend and checks that a player is debited
 * once for each tournament entered, whatever goes wrong on the way. A test signs a player up,
 * starts a payment, answers the wallet until the payment's callback has filled the shared outcome,
 * and then compares the sandbox's books with the expected entries. The parameterized tests at the
 * end repeat this with an interruption at each request of a payment.
 */
#include "client/accounts/auth_and_payment_service.h"
#include "client/backend/alert_constants.h"
#include "client/competition/be_tournament_manager.h"
#include "client/competition/decks_service.h"
#include "tests/journeys/accounts/accounts_journey.h"
#include "tests/support/sandbox_process.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* ARENA = "arena_03";
constexpr const char* FREE_ARENA = "arena_01";
constexpr int FEE = 50;
constexpr int BALANCE = 500;

/// Enters the paid arena through the services, as its screen does.
class EntryFee : public AccountsJourney {
protected:
    struct Outcome {
        bool entered;
        std::string message;
    };

    // Must come before the other helpers: Reopen and Steps choose by the provider, and the sandbox
    // is asked about this player's id.
    void SignUpWith(LoginService service) {
        provider = service;
        player = SignUp(provider);
    }

    /// A restored browser-wallet session cannot sign, so that player signs in afresh.
    void Reopen() {
        Start();
        WaitForLobby();
        if (provider != LoginService::Phantom) return;
        // The restored session has led to the lobby, so it is ended first to get back to the login
        // screen, where Authorize taps.
        LogOut();
        Authorize(provider);
        WaitForLobby();
    }

    // Waits for the decks as well as for the reply, so a payment that follows starts with both
    // loaded.
    bool ReadsARunningTournament() {
        bool read = false;
        const Tracked listener;
        Backend()->SetArenaID(ARENA);
        Backend()->GetActiveTournament(ARENA, {listener, [&] { read = true; }});
        driver.WaitUntil([&] { return read && DecksService::CustomDecksLoaded(); }, "the tournament and the decks");
        return Backend()->TournamentsData.GetTournamentByArenaId(ARENA)->IsActive();
    }

    // Only starts the payment; Finish or GoOnUntil must carry it on. The old outcome is cleared
    // first, or Finish would return the previous payment's answer at once, and the callback would
    // take the new answer for a second one.
    void BeginPayment(const char* arena = ARENA) {
        outcome.reset();
        Backend()->SetArenaID(arena);
        const auto onAnswer = [this](bool success, const std::string& message, bool) {
            EXPECT_FALSE(outcome) << "A payment was answered twice.";
            outcome = {success, message};
        };
        ServiceLocator::Get<BETournamentManager>()->PayFee(BETournamentManager::PaymentCallback::Unowned(onAnswer));
    }

    /// Gives the wallet this answer whenever it asks.
    void GoOnUntil(const std::function<bool()>& condition, const std::string& answer = "APPROVE") {
        const std::string button = "WalletConsentSheet/" + answer;
        while (!condition()) {
            // The wait ends on either event, so the condition is checked again before the tap. A
            // payment that asks the wallet several times goes round several times, and the limit
            // of 60 holds for each wait rather than for the whole payment.
            driver.WaitUntil([&] { return condition() || driver.CanTap(button); }, "the payment", 60);
            if (!condition()) driver.Tap(button);
        }
    }

    Outcome Finish(const std::string& answer = "APPROVE") {
        GoOnUntil([this] { return outcome.has_value(); }, answer);
        return *outcome;
    }

    /// The outcome of a payment that must not ask the wallet.
    Outcome PayUnasked() {
        BeginPayment();
        driver.WaitUntil([this] { return outcome || driver.Find("WalletConsentSheet"); }, "the payment", 60);
        EXPECT_FALSE(driver.Find("WalletConsentSheet")) << "The wallet was asked.";
        // If the wallet did ask, the test has already failed, and Finish approves the request so
        // that the payment still comes to an end.
        return Finish();
    }

    Outcome Pay(const std::string& answer = "APPROVE") {
        BeginPayment();
        return Finish(answer);
    }

    // Counts everything since the sign-up, including tournaments that the player has quit. With a
    // balance of 500 and two entries, the sandbox must show two payments, two tournaments and 400
    // left.
    void ExpectEntries(int count) {
        EXPECT_EQ(sandbox.CountPayments(player.id), count);
        EXPECT_EQ(std::ssize(sandbox.Tournaments(player.id)), count);
        EXPECT_EQ(sandbox.Balance(player.id), balance - count * FEE);
        EXPECT_THAT(sandbox.Audit(), IsEmpty());
    }

    LoginService provider = LoginService::None;
    SandboxPlayer player;
    // What the player held before the first entry. A test that calls SetBalance must change this
    // too, or ExpectEntries reckons from the wrong sum.
    int balance = BALANCE;
    std::optional<Outcome> outcome;
};

TEST_F(EntryFee, EachProviderPaysOnceAfterARestartAndLeavesNoSecretInTheOpen) {
    for (const LoginService service : PROVIDERS) {
        SCOPED_TRACE(EnumName(service));
        SignUpWith(service);
        Quit();
        Reopen();
        EXPECT_FALSE(ReadsARunningTournament());
        BeginPayment();
        driver.WaitForText("Processing payment");
        EXPECT_TRUE(Finish().entered);
        ExpectEntries(1);
        ExpectNoSecretInTheOpen();
        LogOut();
        // The log-out leaves the client running, so the payment can still be called and must be
        // answered with a refusal.
        EXPECT_EQ(Pay().message, "user is not logged in");
        Quit();
    }
    // Looks once more after the last client has quit, which covers what is written on the way out.
    ExpectNoSecretInTheOpen();
}

TEST_F(EntryFee, APaymentThatIsNeverConfirmedIsReadThirtyTimesAndUsedByTheNextTry) {
    SignUpWith(LoginService::Firebase);
    // Neither a status in other letters, nor one without the order that was paid for, confirms a payment.
    for (const char* read : {R"({"errorCode":0,"data":{"status":"Confirmed","order":{}}})",
                             R"({"errorCode":0,"data":{"status":"confirmed"}})"}) {
        SCOPED_TRACE(read);
        // The counts below are then those of this round alone.
        sandbox.ForgetRequests();
        sandbox.Fail("getPaymentEndPoint", Fault::Reply(200, read).Always());
        EXPECT_THAT(Pay().message, HasSubstr("under the time limit"));
        // One read looks for an earlier payment before paying, and thirty wait for the
        // confirmation.
        EXPECT_EQ(sandbox.CountRequests("getPaymentEndPoint"), 1 + 30);
        EXPECT_EQ(sandbox.CountRequests("createTournamentEndPoint"), 0);
        sandbox.ClearFaults();
    }

    // A read without data finds nothing, and so it is the backend that points to the unused payment.
    const int unused = log.Count("Unused payment found");
    // Without Always the fault does not last: it spoils the first read, and the later one that
    // confirms the payment gets through. The three tries of this test together cost one fee.
    sandbox.Fail("getPaymentEndPoint", Fault::ErrorCode(0));
    EXPECT_TRUE(Pay().entered);
    EXPECT_EQ(log.Count("Unused payment found"), unused + 1);
    ExpectEntries(1);
}

TEST_F(EntryFee, AFreeArenaIsEnteredWithoutAnyPaymentRequest) {
    SignUpWith(LoginService::Phantom);
    sandbox.ForgetRequests();
    BeginPayment(FREE_ARENA);
    // Waiting for the sheet as well makes a wrong question to the wallet show up at once instead
    // of as a timeout.
    driver.WaitUntil([this] { return outcome || driver.Find("WalletConsentSheet"); }, "the entry", 60);
    EXPECT_FALSE(driver.Find("WalletConsentSheet")) << "The wallet was asked.";
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->entered);
    for (const char* route :
         {"getPaymentEndPoint", "payWithTandorWalletEndPoint", "generateTxEndPoint", "placeTxEndPoint"})
        EXPECT_EQ(sandbox.CountRequests(route), 0) << route;
    // ExpectEntries does not fit here, since it would expect a payment and a debit for this
    // tournament.
    EXPECT_THAT(sandbox.Tournaments(player.id), testing::SizeIs(1));
    EXPECT_EQ(sandbox.Balance(player.id), BALANCE);
}

TEST_F(EntryFee, AnInterruptedPaymentOfTheLastTokensStillLetsThePlayerIn) {
    SignUpWith(LoginService::Firebase);
    // Sets the sandbox and the expectation together. One fee takes the balance to 50 - 50 = 0, so
    // a second debit could not be paid.
    sandbox.SetBalance(player.id, balance = FEE);
    BeginPayment();
    // Stops as soon as the sandbox has booked the debit, without waiting for the client to learn
    // of it.
    GoOnUntil([this] { return sandbox.CountPayments(player.id) == 1; });
    Kill();
    sandbox.Advance(1);
    Reopen();
    EXPECT_FALSE(ReadsARunningTournament());

    std::optional<CheckContinueWithTournamentData> verdict;
    const auto tournaments = ServiceLocator::Get<BETournamentManager>();
    tournaments->CheckIfCanContinueWithTournament(
        {tournaments, [&](const CheckContinueWithTournamentData& given) { verdict = given; }});
    GoOnUntil([&] { return verdict.has_value(); });
    // The client is still told to pay, although the money is gone. The payment that follows must
    // therefore take up the debit already made.
    EXPECT_EQ(verdict, CheckContinueWithTournamentData{.needsToPayFee = true});
    EXPECT_TRUE(Pay().entered);
    ExpectEntries(1);
}

TEST_F(EntryFee, ARefusalComesWithTheBackendsReason) {
    SignUpWith(LoginService::Firebase);
    // One token short of the fee: 49 against 50.
    sandbox.SetBalance(player.id, balance = FEE - 1);
    EXPECT_EQ(Pay().message, "You do not have enough GLIM$.");
    // A reply that cannot be read has no reason to give, and is not passed on as an empty one.
    sandbox.Fail("payWithTandorWalletEndPoint", Fault::Garbage());
    EXPECT_EQ(Pay().message, AlertConstants::DefaultErrorMessage);
    ExpectEntries(0);
}

TEST_F(EntryFee, ATransactionThatIsRejectedRefusedOrMalformedCostsNothing) {
    SignUpWith(LoginService::Phantom);
    BeginPayment();
    driver.WaitForText("Transfer 50 GLIM$");
    Shot("WalletConsentSheet");
    EXPECT_EQ(Finish("REJECT").message, "Payment canceled");

    const struct {
        const char* route;
        Fault fault;
        const char* message;
    } cases[] = {
        {"generateTxEndPoint", Fault::ErrorCode(7, "Closed"), "Closed"},
        {"generateTxEndPoint", Fault::Garbage(), "Payment canceled"},
        {"generateTxEndPoint", Fault::Reply(200, R"({"errorCode":0,"data":{}})"), "no transaction"},
        {"generateTxEndPoint", Fault::Reply(200, R"({"errorCode":0,"data":{"txObject":{"data":"AQID"}}})"),
         "went wrong"},
        {"placeTxEndPoint", Fault::ErrorCode(7, "Not yours"), "Not yours"},
    };
    // Each payment meets its own fault, and the message need only contain the given words. The
    // player stays signed in throughout, so every case starts from a working wallet session.
    for (const auto& [route, fault, message] : cases) {
        sandbox.Fail(route, fault);
        EXPECT_THAT(Pay().message, HasSubstr(message));
    }

    // Restart is used rather than Reopen, because Reopen would sign the player in afresh and the
    // restored session would not be tried.
    Restart();
    WaitForLobby();
    EXPECT_FALSE(ReadsARunningTournament());
    EXPECT_EQ(Pay().message, "Payment canceled");
    EXPECT_EQ(log.Count("User is not logged in"), 1);
    // Covers all seven tries: the rejected one, the five faults and the one after the restart.
    ExpectEntries(0);
}

TEST_F(EntryFee, TheBrowserWalletTakesUpAPaymentThatWasNotUsedWithoutAskingTheWalletAgain) {
    // The payment takes an hour of the sandbox's time to settle, so the first try runs into its
    // time limit with the debit already made.
    sandbox.SetSeed("/rules/paymentSettlesAfterSeconds", "3600");
    SignUpWith(LoginService::Phantom);
    EXPECT_THAT(Pay().message, HasSubstr("under the time limit"));
    EXPECT_EQ(sandbox.CountPayments(player.id), 1);
    // The baseline for both later tries. If it is 1, the second try raises the count to 2 by
    // asking for a transaction, and the third leaves it at 2.
    const int prepared = sandbox.CountRequests("generateTxEndPoint");

    // The backend points to the payment that is still on its way, which is read once more and answers as it is.
    EXPECT_THAT(PayUnasked().message, HasSubstr("was not completed"));
    EXPECT_EQ(log.Count("Unused payment found"), 1);
    EXPECT_EQ(sandbox.CountRequests("generateTxEndPoint"), prepared + 1);

    // Once it is confirmed, it is found before anything is prepared.
    sandbox.Advance(3600);
    EXPECT_TRUE(PayUnasked().entered);
    EXPECT_EQ(sandbox.CountRequests("generateTxEndPoint"), prepared + 1);
    ExpectEntries(1);
}

TEST_F(EntryFee, TheBrowserWalletsLogOutEndsItsSessionAndLeavesNothingToSignWith) {
    SignUpWith(LoginService::Phantom);
    EXPECT_TRUE(ProtectedStore::Get("LocalWallet.Session"));
    // Ends the wallet's session alone, unlike LogOut, which goes through the backend and back to
    // the login screen.
    AuthAndPaymentService::FindService(LoginService::Phantom)->Logout();
    EXPECT_FALSE(ProtectedStore::Get("LocalWallet.Session"));

    // The backend's session is still there, and the wallet is no longer.
    EXPECT_EQ(PayUnasked().message, "Payment canceled");
    EXPECT_EQ(log.Count("User is not logged in"), 1);
    ExpectEntries(0);
}

BOOST_DEFINE_ENUM_CLASS(Mishap, RequestLost, ReplyLost, ClientKilled, SandboxRestarted, SandboxKilled)

class InterruptedEntryFee : public EntryFee, public testing::WithParamInterface<std::tuple<LoginService, Mishap>> {
protected:
    /// One request of a payment: the one of its route that follows `earlier` others.
    struct Step {
        // For example, getPaymentEndPoint with 1 earlier is the second read of the payment, the
        // one after paying.
        const char* route;
        int earlier = 0;
    };

    // In the order in which a payment makes them. The requests that pay go in after the first
    // read, which makes seven steps for Phantom and six for the others. The provider must be set
    // by then.
    std::vector<Step> Steps() const {
        std::vector<Step> steps{{"getPaymentEndPoint"},
                                {"getPaymentEndPoint", 1},
                                {"createTournamentEndPoint"},
                                {"getAccountInfoEndPoint"},
                                {"getActiveTournamentEndPoint"}};
        if (provider == LoginService::Phantom) {
            steps.insert(steps.begin() + 1, {{"generateTxEndPoint"}, {"placeTxEndPoint"}});
        } else {
            steps.insert(steps.begin() + 1, {"payWithTandorWalletEndPoint"});
        }
        return steps;
    }

    void Interrupt(Step step, Mishap mishap) {
        if (mishap == Mishap::SandboxKilled) return KillTheSandboxAt(step);
        const int before = sandbox.CountRequests(step.route);
        // A restarted sandbox also begins with a lost reply, and differs from ReplyLost only in
        // being stopped afterwards.
        Fault fault = mishap == Mishap::RequestLost    ? Fault::Drop()
                      : mishap == Mishap::ClientKilled ? Fault::Hold()
                                                       : Fault::LoseReply();
        sandbox.Fail(step.route, std::move(fault).After(step.earlier));
        BeginPayment();
        // Counts from before the payment, as earlier rounds used the same routes. With 5 requests
        // before and 1 earlier, it goes on until there are 7, the second of this payment.
        GoOnUntil([&] { return sandbox.CountRequests(step.route) > before + step.earlier; });

        if (mishap == Mishap::ClientKilled) {
            Kill();
            // No Finish here, since the callback that would fill the outcome went with the client.
            return Reopen();
        }
        if (mishap == Mishap::SandboxRestarted) {
            sandbox.Stop();
            driver.Wait(3);
            sandbox.Start();
        }
        // The outcome is ignored, because an interrupted payment may end either way. The caller
        // judges by the tournament and the books.
        Finish();
        driver.Wait(1);
        if (driver.Find("ErrorPopup")) driver.Tap("ErrorPopup/Continue");
    }

    /// The sandbox, in a process of its own, is killed as soon as it has done the step's request, so that its answer
    /// may never leave; it starts again on the same port.
    void KillTheSandboxAt(Step step) {
        SandboxProcess process{sandbox};
        BeginPayment();
        // The wallet must be answered here too, or a Phantom payment would never reach its later
        // steps.
        GoOnUntil([&] { return process.CountDone(step.route) > step.earlier; });
        process.Kill();
        driver.Wait(3);
        process.Start();
        Finish();
        driver.Wait(1);
        if (driver.Find("ErrorPopup")) driver.Tap("ErrorPopup/Continue");
        // The sandbox object has to be in charge again before the caller asks it for payments and
        // tournaments.
        process.HandBack();
    }

    // Clears the way for the next step, which must begin without a running tournament. The entry
    // stays in the sandbox's books.
    void QuitTournament() {
        bool hasQuit = false;
        const Tracked listener;
        Backend()->QuitTournament(sandbox.Tournaments(player.id).back().id, {listener, [&] { hasQuit = true; }});
        driver.WaitUntil([&] { return hasQuit; }, "the end of the tournament");
    }
};

TEST_P(InterruptedEntryFee, EndsInOneDebitAndOneTournament) {
    const auto [service, mishap] = GetParam();
    SignUpWith(service);
    // One player goes through all the steps, so the expected entries grow by one each time. After
    // the third step 500 - 3 * 50 = 350 must be left, and Phantom's seven steps end at 150.
    for (int entries = 1; const Step step : Steps()) {
        SCOPED_TRACE(Format("{0}, after {1}", step.route, step.earlier));
        ASSERT_FALSE(ReadsARunningTournament());
        Interrupt(step, mishap);

        // The player looks at the arena again, and pays if it asks them to.
        driver.Wait(1);
        // If the interrupted payment got the player in, paying again would be a second entry. If
        // not, this try must succeed without a second debit where the first was already made.
        if (!ReadsARunningTournament()) EXPECT_TRUE(Pay().entered);
        ExpectEntries(entries++);
        QuitTournament();
    }
}

// Three providers times five mishaps give fifteen tests, each named after its pair, such as
// Firebase_RequestLost.
INSTANTIATE_TEST_SUITE_P(, InterruptedEntryFee,
                         testing::Combine(testing::ValuesIn(PROVIDERS),
                                          testing::Values(Mishap::RequestLost, Mishap::ReplyLost, Mishap::ClientKilled,
                                                          Mishap::SandboxRestarted, Mishap::SandboxKilled)),
                         [](const auto& test) {
                             return Format("{0}_{1}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
}  // namespace tandor::test
