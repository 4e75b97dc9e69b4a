/*
 * Runs the client's backend calls against the sandbox and checks both directions: the request as
 * it was received, and the outcome the caller is told. The first half walks a shared table of
 * operations, where each row holds the call, the expected request and the expected wording for
 * success, refusal and a lost exchange. The second half covers signing in, where the session left
 * by one call decides the headers of the next. Faults and scripted replies are set up before the
 * call they are meant for.
 */
#include "tests/support/backend/operations.h"

#include "client/app/utilities/encoding_tools.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/tandor_screen_manager.h"
#include "sandbox/sandbox.h"
#include "tests/support/backend/backend_journey.h"

namespace tandor::test {
namespace {

using Headers = std::map<std::string, std::string>;
using Needs = Operation::Needs;
using testing::StartsWith;

// The wording by which a reply with status 500 reaches the caller; it takes the place of "@" in
// the table's texts for a lost exchange.
constexpr const char* SERVER_ERROR = "HTTP/1.1 500 Internal Server Error";

/// Without those that any HTTP client adds.
Headers OwnHeaders(const Exchange& exchange) {
    // Works on a copy, so the recorded exchange stays whole. The tests compare the rest exactly,
    // which means a surplus header fails them as surely as a missing one.
    Headers headers = exchange.request.headers;
    for (const char* name : {"host", "accept", "accept-encoding", "content-length", "user-agent", "local_addr",
                             "local_port", "remote_addr", "remote_port"}) {
        headers.erase(name);
    }
    return headers;
}

// Fixture for the table of operations. The caller holds the values that the table's calls use and
// that its templates are filled with.
class BackendOperation : public BackendJourney {
protected:
    void SetUp() override {
        // Has to come first, since the caller below is built from the signed-in player, the API
        // and the sandbox.
        BackendJourney::SetUp();
        caller = {.api = Api(),
                  .matchmaking = Object::Create("Matchmaking")->Add<MatchmakingRestAPI>(),
                  .key = player.walletAddress,
                  .player = player.id,
                  .raceKey = SHAGenerationHelper::GenerateHMACSHA256("100", sandbox.Setting("RaceKeySecret"))};
    }

    // Sets the fault for the operation's route just before calling it and returns the outcome as
    // text, such as "ok:" or "failed:" with details.
    std::string Run(const Operation& operation, Fault fault) {
        sandbox.Fail(operation.route, std::move(fault));
        return Await(operation.call(caller));
    }

    Caller caller;
};

TEST_F(BackendOperation, EachSendsItsMethodPathHeadersAndBodyAndSucceedsInTheSandbox) {
    sandbox.Server().ScheduleLiveEvent(0);

    for (const Operation& operation : BackendOperations()) {
        SCOPED_TRACE(operation.route);
        // The table holds templates; filling them from the same caller that makes the call keeps
        // the expected and the sent values equal.
        const std::string methodAndPath = caller.Fill(operation.methodAndPath);
        const std::string body = caller.Fill(operation.body);
        Headers headers{{"content-type", "application/json"},
                        {"x-tnd-pubkey", player.walletAddress},
                        {"cookie", player.cookie},
                        {"credentials", "include"}};
        // The two styles of operation differ in this header: the awaitable ones send it and the
        // others do not.
        if (operation.style == Operation::Style::Awaitable) headers["cache-control"] = "no-cache";
        // Rows without scripted data are answered by the sandbox's own logic.
        if (!operation.scriptedData.empty()) Script(operation.route, operation.scriptedData);
        // Moves the sandbox's clock on, so that the race has lasted long enough for its result to
        // be accepted.
        if (operation.route == "submitRaceResult") sandbox.Advance(SHORTEST_RACE_SECONDS);

        const std::string outcome = Await(operation.call(caller));

        const Exchange exchange = Last(operation.route);
        // Putting "/api/" after the space turns the table's "POST name" into "POST /api/name".
        EXPECT_EQ(exchange.request.method + " " + exchange.request.target, Replace(methodAndPath, " ", " /api/"));
        EXPECT_EQ(OwnHeaders(exchange), headers);
        EXPECT_EQ(exchange.request.body, body);
        EXPECT_EQ(exchange.response.errorCode, 0) << exchange.response.body;
        // In the table "@" stands for the reply's body, which is known only after the call.
        EXPECT_EQ(outcome, Replace(operation.done, "@", exchange.response.body));
    }
    EXPECT_EQ(log.Count("Parsing error"), 0);
    // The race key is sent along but must not turn up in the log.
    EXPECT_EQ(log.Count(caller.raceKey), 0);
}

TEST_F(BackendOperation, EachTellsOfARefusalAndOfAFailedExchangeInItsOwnWords) {
    for (const Operation& operation : BackendOperations()) {
        SCOPED_TRACE(operation.route);
        // Kept under a name because its body is part of the expected text; Run receives a copy.
        const Fault refusal = Fault::ErrorCode(7, "no");
        EXPECT_EQ(Run(operation, refusal), Replace(operation.refused, "@", refusal.body));
        // A refusal is left to the caller to show, so no popup may be open or waiting to open.
        EXPECT_FALSE(TandorScreenManager::IsPlanned<ErrorPopup>() || TandorScreenManager::IsOpened<ErrorPopup>());

        EXPECT_EQ(Run(operation, Fault::Status(500)), Replace(operation.lost, "@", SERVER_ERROR));
        if (operation.style == Operation::Style::Awaitable) {
            // After a lost exchange the awaitable operations open a popup. It must be closed
            // before the next round, whose refusal check expects none.
            driver.TapWhenReady("ErrorPopup/Continue");
            driver.WaitUntilGone("ErrorPopup");
        }
    }
}

// The same method serves both boards: an empty arena id leads to the campaign's route, and
// "arena_02" to the route of the cycles. Each has to log its own line exactly once.
TEST_F(BackendOperation, ALostLeaderboardReplyIsLoggedInTheWordsOfItsOperation) {
    const struct {
        const char* route;
        std::string arenaId;
        const char* line;
    } boards[] = {
        {"getLeaderboardCampaignCyclesEndPoint", "", "GetCampaignLeaderboards() ERROR:>>> - Data: - ErrorMessage:"},
        {"getLeaderboardCyclesEndPoint", "arena_02", "GetLeaderboardCycles() ERROR >>> - Data: - ErrorMessage:"},
    };
    for (const auto& [route, arenaId, line] : boards) {
        sandbox.Fail(route, Fault::Status(500));
        EXPECT_FALSE(Await(Api().GetLeaderboardCycles(arenaId)).Success);
        EXPECT_EQ(log.Count(std::string("[LeaderboardRestAPI] ") + line), 1) << route;
    }
}

TEST_F(BackendOperation, NoneTakesAReplyThatLacksWhatItNeedsForASuccess) {
    // Each reply is enough for the operations that need this or less.
    const std::pair<const char*, Needs> replies[] = {
        {R"({"errorCode":0})", Needs::ErrorCode},
        {"{}", Needs::Json},
        {"[]", Needs::Nothing},
        {"<html>", Needs::Nothing},
        {"", Needs::Nothing},
    };
    for (const Operation& operation : BackendOperations()) {
        for (const auto& [reply, suffices] : replies) {
            EXPECT_THAT(Run(operation, Fault::Reply(200, reply)),
                        StartsWith(operation.needs >= suffices ? "ok:" : "failed:"))
                << operation.route << " after " << reply;
        }
    }
}

TEST_F(BackendOperation, AListOrAnIdThatIsMissingFromTheDataIsNotAnEmptyOne) {
    for (const Operation& operation : BackendOperations()) {
        // The space after each name makes the search match to the end of a name, so a route that
        // is merely the beginning of a listed one is not taken for it.
        if (!Contains("getDecks getRewardsList getAllActiveTournamentsEndPoint createTournamentEndPoint createTicket ",
                      operation.route + " "))
            continue;
        // The data is there but lacks the expected list or id, and that must count as a failure
        // and not as an empty result.
        Script(operation.route, "{}");
        EXPECT_THAT(Await(operation.call(caller)), StartsWith("failed:")) << operation.route;
    }
}

TEST_F(BackendOperation, AMissingIdIsNullAndAnIdCannotLeaveItsPlaceInAPath) {
    // Every call is refused because only the requests matter here; they are recorded all the same.
    sandbox.Fail("/api/", Fault::ErrorCode(7).Always());
    Await(Api().GetRace("key", "p", ""));
    EXPECT_EQ(Last("getRaceEndPoint").request.body, R"({"playerId":"p","walletAddress":"key","raceId":null})");

    // The list of running tournaments writes what is missing as null; the arena and handle calls as empty text.
    const CompletionSource<bool> listed;
    Api().GetAllActiveTournaments(
        "", "p", ReplyCallback<std::vector<TournamentData>>::Unowned([&](auto&&...) { listed.Complete(true); }));
    Await(listed.GetTask());
    EXPECT_EQ(Last("getAllActiveTournamentsEndPoint").request.body, R"({"playerId":"p","walletAddress":null})");
    Await(Api().GetArenaConfig("", "p"));
    EXPECT_EQ(Last("getArenaConfigEndPoint").request.body, R"({"playerId":"p","walletAddress":""})");
    Await(Api().GeneratePlayerHandle("", "p"));
    EXPECT_EQ(Last("generatePlayerHandle").request.body, R"({"playerId":"p","walletAddress":""})");

    // The id must stay a single path segment: "/" becomes %2F, "?" %3F and "#" %23. The "{0}"
    // checks that an id is not taken for a placeholder when the path is put together.
    Await(Api().GetLeaderboardRankingData("p", "../x?y#{0}", ""));
    EXPECT_THAT(Last("/api/leaderboard").request.target, testing::EndsWith("%2Fx%3Fy%23%7B0%7D"));
    // Dots are allowed unescaped in a URL, but a segment of just ".." means the parent directory,
    // so it has to be written as %2E%2E.
    Await(Api().GetLeaderboardRankingData("p", "..", "arena_02"));
    EXPECT_EQ(Last("/api/leaderboard").request.target, "/api/leaderboard/v1/cycles/%2E%2E/");
}

TEST_F(BackendOperation, SomeErrorCodesHaveAMeaningOfTheirOwn) {
    // Looks the operation up by its route and runs it with the fault. The route must be in the
    // table, since the result of the search is used unchecked.
    const auto told = [this](const char* route, Fault fault) {
        return Run(*std::ranges::find(BackendOperations(), route, &Operation::route), std::move(fault));
    };
    // Only the text before the first comma is passed on: "Too many, try, later" becomes "Too
    // many".
    EXPECT_EQ(told("createTicket", Fault::ErrorCode(1100, "Too many, try, later")),
              "failed:[Create Matchmaking ticket]: Error:Too many");
    EXPECT_EQ(told("treasuryWalletEndPoint", Fault::ErrorCode(29, "D")),
              "failed:errorCode 29 D Please restart and try again");

    // The timestamp counts even when it comes with an error code.
    sandbox.Fail("getCurrentTime", Fault::Reply(200, R"({"errorCode":3,"data":{"timestamp":42}})"));
    EXPECT_EQ(Await(Api().GetCurrentServerTime()), 42);

    // Data beside an error code is used here too. Only "b" remains: "Available" differs in case
    // from the accepted "available", and "c" has no access at all.
    sandbox.Fail("getPlayersArenaAccessEndPoint",
                 Fault::Reply(200, R"({"errorCode":5,"data":[{"itemId":"a","access":"Available"},)"
                                   R"({"itemId":"b","access":"available"},{"itemId":"c"}]})"));
    EXPECT_EQ(WriteJson(Await(Api().GetPlayersArenasAccess("key", "p")).Data),
              R"([{"itemId":"b","access":"available"}])");
}

// Gives the same run with three error codes and checks both the API's answer and what the backend
// object stores from it.
TEST_F(BackendOperation, AnActiveRunIsHandedOnWhenThereIsOneAndAPastRunWhenThereIsNone) {
    const struct {
        int errorCode;
        bool exists;
        std::optional<int> wins;
        bool storedActive;
    } replies[] = {
        {0, true, 4, true},
        {91, false, 4, false},  // no active run in the arena: the last one comes along, but is not stored as active
        {7, false, std::nullopt, false},
    };
    for (const auto& [errorCode, exists, wins, storedActive] : replies) {
        SCOPED_TRACE(errorCode);
        sandbox.Fail(
            "getActiveTournamentEndPoint",
            Fault::Reply(200, Format(R"({"errorCode":{0},"data":{"arenaId":"arena_01","wins":4}})", errorCode)));
        const CompletionSource<std::optional<int>> heard;
        Api().GetActiveTournament(
            player.walletAddress, player.id, "arena_01",
            TournamentRestAPI::ActiveCallback::Unowned([&](bool success, const std::string&, const std::string& arenaId,
                                                           bool found, const std::optional<TournamentData>& run) {
                // Holds for all three codes: having no active run is an answer and not a failure,
                // and the error code only decides what is handed on.
                EXPECT_TRUE(success);
                EXPECT_EQ(arenaId, "arena_01");
                EXPECT_EQ(found, exists);
                // An absent run is completed as nullopt, which tells it apart from a run with 0
                // wins.
                heard.Complete(run ? std::optional(run->wins) : std::nullopt);
            }));
        EXPECT_EQ(Await(heard.GetTask()), wins);

        // The first call has used up the reply, so it is set again for the second, which goes
        // through the backend object and stores the run.
        sandbox.Fail(
            "getActiveTournamentEndPoint",
            Fault::Reply(200, Format(R"({"errorCode":{0},"data":{"arenaId":"arena_01","wins":4}})", errorCode)));
        const CompletionSource<bool> stored;
        Backend().GetActiveTournament("arena_01", Callback<>::Unowned([&] { stored.Complete(true); }));
        Await(stored.GetTask());
        EXPECT_EQ(Backend().TournamentsData.GetTournamentByArenaId("arena_01")->IsActive(), storedActive);
    }
}

// Of two entries with the same id the first is kept, and an entry without an id is dropped, so
// three entries leave one.
TEST_F(BackendOperation, AnArenaWithoutAnIdOfItsOwnIsLeftOutOfTheCatalogue) {
    Script("getArenaConfigEndPoint", R"([{"itemId":"a","displayName":"First"},{"itemId":"a","displayName":"Second"},)"
                                     R"({"displayName":"Nameless"}])");
    const auto catalogue = Await(Api().GetArenaConfig("key", "p"));
    ASSERT_TRUE(catalogue.Success);
    EXPECT_THAT(catalogue.Data, testing::ElementsAre(testing::Key("a")));
    EXPECT_EQ(catalogue.Data.at("a")->displayName, "First");
}

class BackendSignIn : public BackendJourney {
protected:
    // Clears both the account's session and the custodial wallet, because either could add its
    // headers to the next request and spoil an exact comparison.
    static void ForgetSession() {
        Account().Logout();
        CustodialWalletServicesManager::RemoveCustodialWallet();
    }
};

// Each row lists its values in the order of the placeholders in the body below: provider, wallet
// address, user id, user name, email, display name, verifier, the verifier's user id and platform.
// The secret goes into "signature" in every row.
TEST_F(BackendSignIn, EachKindOfCredentialFillsItsOwnFieldsAndIsNeverLogged) {
    const struct {
        std::function<Task<SignInResponse>()> call;
        std::vector<std::string> fields;
        std::string keyHeader;
    } kinds[] = {
        {[] { return Api().SignInWallet("s3cret", "K"); },
         {"wallet", "K", "K", "", "", "", "wallet", "K", "android"},
         "K"},
        {[] { return Api().SignInWithFractal("s3cret", "fractal", "Google", "K", "N"); },
         {"fractal", "K", "K", "N", "", "N", "Google", "K", "android"}},
        {[] { return Api().SignInWithFirebase("s3cret", "firebase", "U", "Google", "V", "N", "E"); },
         {"firebase", "", "U", "N", "E", "N", "Google", "V", "android"}},
        {[] { return Api().SignInGhostAI("ghost-api-key", "s3cret", "tandor", "U"); },
         {"tandor", "", "U", "", "", "", "ghost-api-key", "", ""}},
    };
    // Rows that leave out keyHeader get empty text, which means that no public key header is
    // expected.
    for (const auto& [call, f, keyHeader] : kinds) {
        ForgetSession();
        // A refusal suffices, since the test is about the request, and it leaves no session
        // behind.
        sandbox.Fail("signInEndPoint", Fault::ErrorCode(7));
        EXPECT_EQ(Await(call()).Message, "errorCode=7");

        Headers headers{{"content-type", "application/json"}, {"credentials", "include"}};
        if (!keyHeader.empty()) headers["x-tnd-pubkey"] = keyHeader;
        EXPECT_EQ(OwnHeaders(Last("signInEndPoint")), headers);
        EXPECT_EQ(Last("signInEndPoint").request.body,
                  Format(R"({"signature":"s3cret","forceCreate":false,"authProvider":"{0}",)"
                         R"("authProviderWalletAddress":"{1}","authProviderUserId":"{2}","authProviderUserName":"{3}",)"
                         R"("email":"{4}","displayName":"{5}","phoneNumber":"","verifier":"{6}",)"
                         R"("verifierUserId":"{7}","platform":"{8}"})",
                         f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]));
    }
    // Checked after refused calls as well, so an error path that logs its request would be caught.
    EXPECT_EQ(log.Count("s3cret"), 0);
}

TEST_F(BackendSignIn, AnEmptyReplyIsToldApartFromAnUnreadableOne) {
    const std::pair<Fault, std::string> replies[] = {
        {Fault::Reply(200, ""), "errorCode=Error parsing data from the server. Raw data: "},
        {Fault::Garbage(), "errorCode=-1"},
        {Fault::Status(500), std::string("network error ") + SERVER_ERROR},
    };
    for (const auto& [fault, message] : replies) {
        ForgetSession();
        sandbox.Fail("signInEndPoint", fault);
        const SignInResponse response = Await(Api().SignInWallet("s3cret", "K"));
        EXPECT_FALSE(response.Success);
        EXPECT_EQ(response.Message, message);
        // A sign-in that failed must not leave a token that later calls would send.
        EXPECT_EQ(Account().TndToken(), "");
    }
}

// Follows one session from the ghost's sign-in through the login to its validation, comparing the
// headers along the way.
TEST_F(BackendSignIn, TheSessionReachesTheRecordThatIsMadeNextAndIsValidatedWithItsOwnToken) {
    ForgetSession();
    const std::string ghostKey = sandbox.Setting("GhostApiKey");
    const SignInResponse signIn = Await(Api().SignInGhostAI("ghost-api-key", ghostKey, "tandor", "ghost-1"));
    ASSERT_EQ(signIn.Message, "verified");
    // Keeps the part before the first semicolon: of "name=value; Path=/" the client is to send
    // back "name=value".
    const std::string cookie = Split(Last("signInEndPoint").response.setCookie, ';').front();

    // The wallet is set by hand from the reply. The login that follows takes its public key header
    // from it.
    CustodialWalletServicesManager::SetCustodialWallet(
        std::make_shared<CustodialWallet>(LoginService::Firebase, signIn.Data.tandorUserId, signIn.Data.walletAddress));
    EXPECT_EQ(Await(Api().PlayerLogin()).Message, "Player Login succeeded");
    EXPECT_EQ(Last("playerLoginEndPoint").request.body, R"({"platform":"android"})");
    EXPECT_EQ(OwnHeaders(Last("playerLoginEndPoint")), (Headers{{"x-tnd-pubkey", signIn.Data.walletAddress},
                                                                {"cookie", cookie},
                                                                {"content-type", "application/json"},
                                                                {"credentials", "include"},
                                                                {"cache-control", "no-cache"},
                                                                {"platform", "android"}}));
    // The login made a new record, the last in the sandbox's list, and the account must have taken
    // over its id.
    EXPECT_EQ(Account().EntityId(), sandbox.Players().back().entityId);

    CustodialWalletServicesManager::RemoveCustodialWallet();
    EXPECT_FALSE(Await(AuthRestAPI::ValidateSessionToken(LoginService::Phantom)));
    // The Phantom validation must fail on the client's side, without sending a request. The
    // Firebase one below is the one that succeeds.
    EXPECT_EQ(sandbox.CountRequests("validateSessionToken"), 0);
    EXPECT_EQ(Await(AuthRestAPI::ValidateSessionToken(LoginService::Firebase)).value().Data.tandorUserId,
              signIn.Data.tandorUserId);
    EXPECT_EQ(Last("/api/auth/v4/validate-session-token").request.body, "{}");
    EXPECT_EQ(Account().TndToken(), "");

    // The sum is 0 only if neither the ghost's key nor the cookie's value was logged.
    EXPECT_EQ(log.Count(ghostKey) + log.Count(Split(cookie, '=').back()), 0);
}

TEST_F(BackendSignIn, TheNonceAndTheLoginFailInTheirOwnWordsAndShowNothing) {
    const auto nonce = Await(Api().Nonce(player.walletAddress));
    // The text to be signed joins the nonce and the server's time with a colon, so a nonce "abc"
    // at time 100 gives "abc:100".
    EXPECT_EQ(nonce.Data.SignData(), nonce.Data.nonce + ":" + ToText(sandbox.Now()));
    EXPECT_EQ(Last("nonceEndPoint").request.Header("x-tnd-pubkey"), player.walletAddress);
    // The player is signed in, yet the nonce request must carry no cookie.
    EXPECT_EQ(Last("nonceEndPoint").request.Header("cookie"), "");

    const Fault refusal = Fault::ErrorCode(3);
    sandbox.Fail("nonceEndPoint", refusal);
    EXPECT_EQ(Await(Api().Nonce("K")).Message, "Server error " + refusal.body);
    sandbox.Fail("nonceEndPoint", Fault::Status(500));
    EXPECT_EQ(Await(Api().Nonce("K")).Message, std::string("network error ") + SERVER_ERROR);

    const std::pair<Fault, std::string> logins[] = {
        {Fault::ErrorCode(15, "dup"), "errorCode 15 - dup - Please stop execution and hit play again."},
        {refusal, "unknown error " + refusal.body},
        {Fault::Reply(200, "{}"), "unknown error {}"},
        {Fault::Status(500), std::string("network error ") + SERVER_ERROR},
    };
    for (const auto& [fault, message] : logins) {
        sandbox.Fail("playerLoginEndPoint", fault);
        EXPECT_EQ(Await(Api().PlayerLogin()).Message, message);
        // A failed login must leave the account as it was, still with the player's own id.
        EXPECT_EQ(Account().PlayfabId(), player.id);
    }
    Script("playerLoginEndPoint", R"({"playerId":"P","walletAddress":"W","entityId":"E"})");
    ASSERT_TRUE(Await(Api().PlayerLogin()).Success);
    // Three one-letter values joined in a fixed order show that each landed in its own field; a
    // swap would change the text.
    EXPECT_EQ(Account().PlayfabId() + Account().PubKey() + Account().EntityId(), "PWE");
    // A popup might open with a delay, so some time passes before its absence is checked.
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("ErrorPopup"));
}

}  // namespace
}  // namespace tandor::test
