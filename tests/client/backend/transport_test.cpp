/*
 * Drives the REST clients against a scripted HTTP server and checks what was sent, what the caller
 * got back and what was left in the log. A test scripts its replies with server.On, makes the
 * call, and reads server.Requests() and the log once the call is over, so that order has to be
 * kept. The account's key and cookie sit in the custodial wallet and the address in the
 * environment, and tests change them between calls to see when they are read. The last test hands
 * finished replies straight to the static readers.
 */
#include <gmock/gmock.h>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/backend/alert_constants.h"
#include "client/backend/player/auth_rest_api.h"
#include "client/backend/player/player_handle_rest_api.h"
#include "client/backend/racing/arena_rest_api.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/remote_config_rest_api.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

class Transport : public BackendTest {
protected:
    /// Those of the last request, without the ones that HTTP itself needs.
    std::vector<std::string> SentHeaders() const {
        std::vector<std::string> lines;
        // back() needs at least one request, so call this after an exchange has ended. The request
        // is copied, so the loop does not depend on how long the list from Requests() lives.
        const ReceivedRequest request = server.Requests().back();
        for (const auto& [name, value] : request.headers) {
            // The name is looked up in the one string of names; another header to ignore is added
            // by appending it there.
            if (!Contains("Host Accept Accept-Encoding User-Agent Content-Length", name))
                lines.push_back(name + ": " + value);
        }
        return lines;
    }

    Ref<BaseRestAPI> client = Object::Create("Backend")->Add<BaseRestAPI>();
};

TEST_F(Transport, HeadersFollowTheStyleAndTheAccount) {
    server.On("/echo", {R"({"Data":7})"});
    EXPECT_EQ(BackendReply<int>::Read(Await(client->CallAPIQuietly({}, "echo", BaseRestAPI::POST))).data, 7);
    EXPECT_THAT(SentHeaders(), ElementsAre("Content-Type: application/json", "credentials: include"));

    // The wallet is filled after the first call, so the list above holds neither key nor cookie,
    // while the same running client code must pick both up for the next request.
    CustodialWalletServicesManager::CustodialWallet()->SetPrimaryWalletAddress("key");
    CustodialWalletServicesManager::CustodialWallet()->SetTndToken("session=1");
    EXPECT_TRUE(Await(BaseRestAPI::Request<int>("echo", "{}")).ToResponse().Success);
    // ElementsAre compares the order and the number as well, so an added, lost or moved header
    // fails here.
    EXPECT_THAT(SentHeaders(), ElementsAre("Content-Type: application/json", "x-tnd-pubkey: key", "Cookie: session=1",
                                           "credentials: include", "Cache-Control: no-cache"));
    EXPECT_EQ(server.Requests().back().body, "{}");
}

TEST_F(Transport, TheBackendsAddressIsTakenAtEachCallButTheRemoteConfigKeepsItsFirstOne) {
    // Made before the environment changes below, because it takes its address when it is
    // constructed; made later, it would ask under /moved/.
    const RemoteConfigRestAPI remoteConfig(*environment);
    server.On("/echo", {R"({"errorCode":0,"data":1})"});
    server.On("/moved/echo", {R"({"errorCode":0,"data":1})"});
    EXPECT_TRUE(Await(BaseRestAPI::Request<int>("echo", "{}")).ToResponse().Success);
    EXPECT_EQ(server.Requests().back().path, "/echo");
    // The address ends in a slash and the endpoint has none in front: "/moved/" and "echo" give
    // "/moved/echo".
    environment->SetEnvironment({.Environment = EnvironmentKind::DEV, .ApiUrl = server.Url("/moved/")});

    // The configs are scripted at the root alone, where the first address points.
    server.On(std::string("/") + RemoteConfigRestAPI::GET_ALL_CONFIGS_ENDPOINT,
              {R"({"errorCode":0,"data":{"Configs":[]}})"});

    EXPECT_TRUE(Await(BaseRestAPI::Request<int>("echo", "{}")).ToResponse().Success);
    EXPECT_EQ(server.Requests().back().path, "/moved/echo");
    EXPECT_TRUE(Await(remoteConfig.GetAllConfigs()).has_value());
    EXPECT_EQ(server.Requests().back().path, std::string("/") + RemoteConfigRestAPI::GET_ALL_CONFIGS_ENDPOINT);
}

TEST_F(Transport, NoFailureLooksLikeASuccessOrPutsTheReplyInTheLog) {
    struct Case {
        ScriptedReply reply;
        bool delivered;
        int errorCode;
    };
    // The flag tells whether the exchange itself worked, the number what was read from the reply.
    // A 500 whose body claims errorCode 0 still ends as false and -1; a 200 with a body that does
    // not fit ends as true and -1; "{}" is read with code 0 and yet is no success.
    const Case cases[] = {
        {{R"({"errorCode":0,"data":1,"description":"secret"})", 500}, false, -1},
        {{.fault = ScriptedReply::Fault::HangUp}, false, -1},
        {{R"({"data":"secret"})"}, true, -1},
        {{"secret"}, true, -1},
        {{"null"}, true, -1},
        {{""}, true, -1},
        {{R"({"errorCode":91,"data":1})"}, true, 91},
        {{"{}"}, true, 0},
    };
    for (const auto& [scripted, delivered, errorCode] : cases) {
        server.On("/fail", scripted);
        const auto reply = Await(BaseRestAPI::Request<int>("fail"));
        EXPECT_EQ(reply.delivered, delivered) << scripted.body;
        EXPECT_EQ(reply.errorCode, errorCode) << scripted.body;
        // A reply that arrived but could not be read leaves the transport error empty; that text
        // belongs to the exchange, not to the body.
        EXPECT_EQ(reply.transportError.empty(), delivered);
        EXPECT_FALSE(reply.ToResponse().Success);
    }
    EXPECT_EQ(log.Count("secret"), 0);
    // Each exchange that failed is told twice: what went wrong, and where.
    EXPECT_EQ(log.Count("There was an exception when calling API. Exception:HTTP/1.1 500"), 1);
    // The shorter text counts both undelivered cases, the 500 and the hang-up. The six delivered
    // ones, unreadable bodies included, must add nothing to it.
    EXPECT_EQ(log.Count("There was an exception when calling API. Exception:"), 2);
    EXPECT_EQ(log.Count(server.Url("/fail") + " - HTTP/1.1 500"), 1);
    EXPECT_EQ(log.Count(server.Url("/fail") + " - "), 2);
}

TEST_F(Transport, TheCallbackStyleKeepsTheAddressThatItStartedWithAndCallsOneListener) {
    // One step lets the client start while the first address is in force; the move on the next
    // line must come after it.
    Step();
    environment->SetEnvironment(EnvironmentConfig{.ApiUrl = server.Url("/moved/")});
    server.On("/call", {R"({"Data":7})"});
    EXPECT_EQ(BackendReply<int>::Read(Await(client->CallAPIQuietly({}, "call", BaseRestAPI::POST))).data, 7);

    // The two replies are used in turn: the first pass of the loop gets "fine", the second the
    // 404.
    server.On("/call", {"fine"}).On("/call", {.status = 404});
    std::vector<std::string> heard;
    for (int call = 0; call < 2; ++call) {
        const RoutineHandle routine = client->StartRoutine(client->CallAPI(
            "", "call", BaseRestAPI::GET, {client, [&](const std::string& text) { heard.push_back("ok " + text); }},
            {client, [&](const std::string& error) { heard.push_back("failed " + error); }}));
        // The listeners hold references to locals of this test, so the routine has to end before
        // the next pass and before the test returns.
        Await(WaitUntil([&] { return !routine.IsRunning(); }));
    }
    // An assertion, since the lines below index both entries.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "ok fine");
    EXPECT_THAT(heard[1], testing::StartsWith("failed "));
    EXPECT_NE(heard[1], "failed ");
    // "failed " is seven characters long, so substr(7) leaves the bare error text, which the log
    // must hold behind the address.
    EXPECT_EQ(log.Count(server.Url("/call") + " - " + heard[1].substr(7)), 1);
    EXPECT_EQ(server.Requests().back().method, "GET");

    // A listener that is not set is not called, and the other is not called in its place.
    server.On("/call", {"again"});
    const RoutineHandle unheard = client->StartRoutine(client->CallAPI(
        "", "call", BaseRestAPI::GET, {}, {client, [&](const std::string&) { heard.push_back("failed"); }}));
    Await(WaitUntil([&] { return !unheard.IsRunning(); }));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Transport, ASignInKeepsTheCookieWithoutItsAttributesAndNothingWhenThereIsNone) {
    const Ref<AuthRestAPI> auth = Object::Create("Auth")->Add<AuthRestAPI>();
    // The token is what stands before the first semicolon: "session=1; Path=/; HttpOnly" gives
    // "session=1", and "; Path=/" gives an empty token. Without a Set-Cookie header the token held
    // before stays.
    const struct {
        std::vector<HttpHeader> headers;
        std::string token;
    } replies[] = {
        {{}, "session=old"},
        {{{"Set-Cookie", "session=1; Path=/; HttpOnly"}}, "session=1"},
        {{{"Set-Cookie", "session=2"}}, "session=2"},
        {{{"Set-Cookie", "; Path=/"}}, ""},
    };
    for (const auto& [headers, token] : replies) {
        // Set anew for each case, so that a token left by the case before cannot pass for the
        // expected one.
        CustodialWalletServicesManager::CustodialWallet()->SetTndToken("session=old");
        server.On("/sign-in", {.body = R"({"errorCode":0,"data":{"tandorUserId":"u"}})", .headers = headers});
        EXPECT_EQ(Await(auth->SignInGhost(server.Url("/sign-in"), "ghost-api-key", "key", "tandor", "g")).Message,
                  "verified");
        EXPECT_EQ(CustodialWalletServicesManager::CustodialWallet()->TndToken(), token);
    }
}

TEST_F(Transport, AnIdThatIsNotKnownIsEmptyOrNullAsEachOperationExpectsIt) {
    const Ref<RestApiServicesManager> api = Object::Create("Backend")->Add<RestApiServicesManager>();
    Await(api->GetPlayersArenasAccess("", ""));
    Await(api->GetPlayerProfile("", ""));
    api->GetAllActiveTournaments("", "", {});
    // The tournaments call takes a callback and is not awaited, so the test steps until its
    // request has arrived.
    StepUntil([&] { return server.Requests().size() == 3; }, "the three requests");

    const std::vector<ReceivedRequest> sent = server.Requests();
    // The indices are reliable because the first two calls were awaited before the third was made.
    EXPECT_EQ(sent[0].body, R"({"playerId":"","walletAddress":""})");
    EXPECT_EQ(sent[1].body, R"({"playerId":"","walletAddress":""})");
    EXPECT_EQ(sent[2].body, R"({"playerId":null,"walletAddress":null})");
}

TEST_F(Transport, TheFacadeTellsOfEachOperationThatItPassesOnAndOfAFailedLogin) {
    const Ref<RestApiServicesManager> api = Object::Create("Backend")->Add<RestApiServicesManager>();
    // No reply is scripted in this test: what counts is the line that each operation leaves in the
    // log, whatever becomes of its request.
    Await(api->Nonce("K"));
    Await(api->SignInWallet("s3cret", "K"));
    Await(api->SignInGhostAI("ghost-api-key", "s3cret", "tandor", "g"));
    EXPECT_FALSE(Await(api->PlayerLogin()).Success);
    EXPECT_FALSE(Await(api->GetAccountInfo()).Success);
    api->GetDecks("p", {});
    api->DeleteDeck("p", "d", {});
    Await(api->GetCurrentSeason({}));

    // Exact counts, so a second line with the same text would fail as well as a missing one.
    EXPECT_EQ(log.Count("get nonce....publicKey=K"), 1);
    EXPECT_EQ(log.Count("SignInWallet"), 1);
    EXPECT_EQ(log.Count("SignInGhostAI...."), 1);
    EXPECT_EQ(log.Count("Failed to login"), 1);
    EXPECT_EQ(log.Count("GetAccountInfo failed with message: unknown error "), 1);
    EXPECT_EQ(log.Count("GetDecks"), 1);
    EXPECT_EQ(log.Count("DeleteDeck"), 1);
    EXPECT_EQ(log.Count("GetCurrentSeason success:False - message:"), 1);
    // The text was passed to both the wallet and the ghost sign-in, and neither may log it.
    EXPECT_EQ(log.Count("s3cret"), 0);
}

TEST_F(Transport, EachReaderTellsALostReplyAndAnEmptyListInItsOwnWords) {
    // The readers take a finished response, so a lost connection can be described here without a
    // server; its error text ends up behind "network error ".
    const HttpResponse lost{.outcome = HttpOutcome::ConnectionError, .error = "no route"};
    EXPECT_EQ(AuthRestAPI::ReadNonce(lost).Message, "network error no route");
    EXPECT_EQ(AuthRestAPI::ReadSignIn(lost, LoginService::Phantom).Message, "network error no route");
    EXPECT_FALSE(AuthRestAPI::ReadNonce(lost).Success);

    // No arena is still a catalogue, and no setting still a list.
    const auto catalogue = ArenaRestAPI::ReadArenaConfig({true, "", R"({"errorCode":0,"data":[]})"});
    EXPECT_TRUE(catalogue.Success);
    EXPECT_TRUE(catalogue.Data.empty());
    const auto settings = RemoteConfigRestAPI::ReadAllConfigs({true, "", R"({"errorCode":0,"data":{"Configs":[]}})"});
    // Asserted, because reaching into an empty optional on the next line would be undefined.
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(settings->empty());
    // A null in place of the data, or data without the Configs field, gives no value at all,
    // unlike the empty list above.
    EXPECT_FALSE(RemoteConfigRestAPI::ReadAllConfigs({true, "", R"({"errorCode":0,"data":null})"}).has_value());
    EXPECT_FALSE(RemoteConfigRestAPI::ReadAllConfigs({true, "", R"({"errorCode":0,"data":{}})"}).has_value());

    // The handle's acceptance tells of itself, not of the handle.
    const auto accepted =
        PlayerHandleRestAPI::ReadAcceptPlayerHandle({true, "", R"({"errorCode":0,"data":{"playerHandle":"Ann"}})"});
    EXPECT_TRUE(accepted.Success);
    // The reply carries "Ann", but the caller gets this fixed sentence as its data.
    EXPECT_EQ(accepted.Data, "Player Handle succeeded");

    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(AlertConstants::DefaultErrorMessage, "Sorry, something went wrong. Please, refresh the page.");
}

}  // namespace
}  // namespace tandor::test
