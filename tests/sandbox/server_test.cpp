/*
 * Drives the server with HTTP requests and checks session rules, body parsing, size limits, deck
 * storage, analytics signatures, static content, scripted faults and stored keys. Requests go by
 * route name through Send, Ok and Refused of the fixture, or raw through box.Send and Get where
 * exact bytes or paths matter. A refusal has two forms that the tests keep apart: an HTTP status
 * such as 404 or 413, or status 200 with a nonzero errorCode in the envelope. Some tests also open
 * the database with Transact or change a rule with SetSeed, which stays local because each test
 * gets its own fixture and box.
 */
#include <filesystem>
#include <future>
#include <set>

#include "platform/base/files.h"
#include "sandbox/state/world.h"
#include "tests/sandbox/sandbox_test.h"

namespace tandor::test {
namespace {

namespace fs = std::filesystem;
using Server = SandboxTest;

// The path is taken from the parent of the executable's folder, so the working directory does not
// matter. If ReadFile yields nothing, value() throws and the test fails there.
Json Shipped(const std::string& path) {
    return Json::parse(ReadFile(ExecutableFolder() + "/../" + path).value());
}

TEST_F(Server, EveryEndpointIsServedAndOnlyThePublicOnesWithoutASession) {
    // Endpoints that must answer without a session. A new public endpoint has to be added here,
    // because the loop below expects every other name to be turned away.
    const std::set<std::string> open = {"nonceEndPoint",   "signInEndPoint",           "alphaTestWindowEndPoint",
                                        "getCurrentTime",  "getPvpOpenWindowEndPoint", "minVersionUrl",
                                        "getLiveEvent",    "getActiveLiveEvent",       "getLiveEventWindows",
                                        "getBettingRound", "getBettingSummary"};
    const Json endpoints = Shipped("data/settings/endpoints.json");
    for (const auto& endpoint : endpoints.items()) {
        const std::string& name = endpoint.key();
        // The cookie is made up rather than left out, so an unknown session token must count as no
        // session.
        const Response anonymous = Send(name.c_str(), Json::object(), {{"Cookie", "tnd_session=guess"}});
        // The status is tested first because Read reports a failure for anything but 200. A public
        // endpoint may still refuse the empty body for some other reason; that does not count as
        // being turned away.
        const bool turnedAway = anonymous.status == 200 && Read(anonymous)["errorCode"] == ErrorCode::NotSignedIn;
        EXPECT_EQ(turnedAway, !open.contains(name)) << name;
        // With a real session the empty body may still be refused, say with 400, but a missing
        // route (404) or a server error (500 and up) fails.
        EXPECT_LT(Send(name.c_str(), Json::object(), {{"Cookie", ann.cookie}}).status, 404) << name;
    }
}

TEST_F(Server, ForeignIdentitiesAndMalformedRequestsAreCaught) {
    // Call adds Ann's identity and then lets these fields replace it, so one part names Bob while
    // the cookie stays Ann's.
    EXPECT_EQ(Refused(ann, "getProfileEndPoint", {{"playerId", bob.id}}), ErrorCode::WrongPlayer);
    EXPECT_EQ(Refused(ann, "getProfileEndPoint", {{"walletAddress", bob.walletAddress}}), ErrorCode::WrongPlayer);
    // The header is a third place to claim an identity, and it too must agree with the session.
    const Headers foreignKey = {{"Cookie", ann.cookie}, {"x-tnd-pubkey", bob.walletAddress}};
    EXPECT_EQ(Read(Send("getCurrentSeason", Json::object(), foreignKey))["errorCode"], ErrorCode::WrongPlayer);

    const Headers headers = {{"Cookie", ann.cookie}, {"Content-Type", "application/json"}};
    // Broken text, JSON that is not an object, an identity of the wrong type, and nesting that
    // could exhaust the stack of a recursive parser.
    for (const std::string& body : {std::string{"{"}, std::string{"[]"}, std::string{R"({"playerId":null})"},
                                    std::string(30000, '[') + std::string(30000, ']')}) {
        EXPECT_EQ(box.Send({"POST", "/api/deck/v1/get-decks", "", headers, body}).status, 400);
    }
    // The path exists for POST alone, so a GET finds no route.
    EXPECT_EQ(Get("/api/deck/v1/get-decks").status, 404);
    // Each refusal above is recorded: three foreign identities, four bad bodies and one wrong
    // method make 8.
    EXPECT_EQ(box.Mistakes().size(), 8u);
}

TEST_F(Server, ABodyThatIsNotPlainJsonOrIsTooDeepIsRefusedWithItsReason) {
    // Builds the body as text because the exact brackets matter. With lists = 2 and inner = "1"
    // the end reads "deep":[[1]]}. An innermost list that is empty holds no value, so 32 lists
    // pass when empty but not around a 1.
    const auto nested = [this](int lists, const std::string& inner) {
        return R"({"playerId":")" + ann.id + R"(","walletAddress":")" + ann.walletAddress + R"(","deep":)" +
               std::string(lists, '[') + inner + std::string(lists, ']') + "}";
    };
    constexpr const char* NOT_JSON = "The text is not JSON.";
    constexpr const char* TOO_DEEP = "The JSON is nested too deeply.";
    // An empty reply marks a body that must be accepted; otherwise it is the exact text of the 400
    // response.
    struct Case {
        std::string body;
        const char* reply;
    };
    // The object and 31 lists hold the deepest value that is let through.
    for (const Case& test : std::vector<Case>{
             {"{", NOT_JSON},
             {R"({"playerId": "x"} {})", NOT_JSON},
             {R"({/* a comment */ "playerId": "x"})", NOT_JSON},
             {"{\"playerId\": \"\xff\"}", NOT_JSON},
             {nested(31, "1"), ""},
             {nested(31, R"("a / b")"), ""},
             {nested(32, ""), ""},
             {nested(32, "1"), TOO_DEEP},
             {nested(32, R"({"a":1})"), TOO_DEEP},
             {nested(33, ""), TOO_DEEP},
             {nested(30000, ""), TOO_DEEP},
             {nested(40, "1") + "x", TOO_DEEP},
             {nested(0, "1") + std::string{"\0garbage", 8}, NOT_JSON},
         }) {
        const Response response = box.Send({"POST",
                                            "/api/deck/v1/get-decks",
                                            "",
                                            {{"Cookie", ann.cookie}, {"Content-Type", "application/json"}},
                                            test.body});
        if (*test.reply) {
            // The output is cut to 80 characters since one body holds 60000 brackets.
            EXPECT_EQ(response.status, 400) << test.body.substr(0, 80);
            EXPECT_EQ(response.body, test.reply) << test.body.substr(0, 80);
        } else {
            EXPECT_EQ(response.status, 200) << test.body.substr(0, 80) << ": " << response.body;
        }
    }
}

TEST_F(Server, DecksKeepAnyTextAndBelongToTheirOwner) {
    const auto submission = [](const Json& id, const char* name) {
        const Json deck = {{"id", id},
                           {"deckName", name},
                           {"iconId", "custom1"},
                           {"factionId", ""},
                           {"cards", Json::array({{{"id", "nitro"}}})}};
        return Json{{"deckId", id}, {"deckDataObject", deck}};
    };
    // An empty id asks for a new deck, and the reply carries the id that the server chose.
    const Json id = Ok(ann, "submitDeck", submission("", "First"))["id"];
    // Sending a known id replaces that deck. The quote and the SQL in the name must be stored as
    // plain text.
    const Json edit = submission(id, "'); DROP TABLE decks; -- \u00e9");
    Ok(ann, "submitDeck", edit);
    // Bob gets the same answer as for a deck that does not exist. This has to run before Ann
    // deletes hers, or NotFound would prove nothing about ownership.
    for (const char* route : {"submitDeck", "getDeck", "deleteDeck"}) {
        EXPECT_EQ(Refused(bob, route, edit), ErrorCode::NotFound) << route;
    }
    // Exactly one deck, equal to the edit, shows that the edit added no second row and that Bob's
    // attempts changed nothing.
    EXPECT_EQ(Ok(ann, "getDecks")["items"], Json::array({edit.at("deckDataObject")}));
    Ok(ann, "deleteDeck", edit);
    EXPECT_EQ(Ok(ann, "getDecks")["items"], Json::array());
}

TEST_F(Server, WhatAPlayerSendsIsKeptOnlyWithinBoundsThatTheClientNeverReaches) {
    const auto send = [this](const char* route, Json fields) {
        fields.update({{"playerId", ann.id}, {"walletAddress", ann.walletAddress}});
        return Send(route, fields, {{"Cookie", ann.cookie}});
    };
    // Folds both forms of refusal into one number: the HTTP status if it is not 200, else the
    // errorCode, where 0 means success. Call would not do here, as its Read reports any other
    // status as a failure.
    const auto refusal = [&](const char* route, const Json& fields) {
        const Response response = send(route, fields);
        return response.status == 200 ? Json::parse(response.body)["errorCode"].get<int>() : response.status;
    };
    const auto deck = [](const std::string& name) {
        return Json{{"deckId", ""},
                    {"deckDataObject",
                     {{"id", ""}, {"deckName", name}, {"iconId", ""}, {"factionId", ""}, {"cards", {{{"id", "n"}}}}}}};
    };
    const auto event = [](const std::string& info) {
        return Json{{"eventName", "e"}, {"eventInfo", {{"info", info}}}, {"eventSource", "s"}, {"clientTime", 1}};
    };
    // 4 << 20 is 4194304 bytes, too much for the request as a whole, hence 413. The 5000 bytes
    // below get through as a request and are then refused in the envelope as TooLarge.
    const std::string huge(size_t{4} << 20, 'x');
    const std::string large(5000, 'x');
    const int tooLarge = static_cast<int>(ErrorCode::TooLarge);
    EXPECT_EQ(refusal("submitDeck", deck(huge)), 413);
    EXPECT_EQ(refusal("submitDeck", deck(large)), tooLarge);
    EXPECT_EQ(refusal("sendGameAnalyticsEndPoint", event(huge)), 413);
    EXPECT_EQ(refusal("sendGameAnalyticsEndPoint", event(large)), tooLarge);
    // Here 300 characters in one field are enough for a 413, and the request carries neither
    // cookie nor player.
    EXPECT_EQ(Send("storePurchase", {{"deviceId", std::string(300, 'x')},
                                     {"store", "GooglePlay"},
                                     {"sku", "x"},
                                     {"accountTag", "x"},
                                     {"deferred", false}})
                  .status,
              413);
    // Counts cannot be negative, so a sum of 0 means that none of the refused requests left a row
    // in any of the three tables.
    box.Server().Transact([](sandbox::World& world) {
        EXPECT_EQ(world.db.Number("SELECT COUNT(*) FROM loggedEvents") + world.db.Number("SELECT COUNT(*) FROM decks") +
                      world.db.Number("SELECT COUNT(*) FROM purchases"),
                  0);
    });

    // Each empty id makes a new deck, so 20 calls fill Ann's allowance and the next is refused.
    // Bob can still store one, which shows that the limit is per player.
    for (int kept = 0; kept < 20; ++kept) EXPECT_EQ(refusal("submitDeck", deck("Deck")), 0);
    EXPECT_EQ(refusal("submitDeck", deck("Deck")), static_cast<int>(ErrorCode::TooMany));
    EXPECT_EQ(Ok(ann, "getDecks")["items"].size(), 20u);
    EXPECT_EQ(Ok(bob, "submitDeck", deck("Deck"))["deckName"], "Deck");
}

TEST_F(Server, ADeckStoredByAnEarlierSandboxReadsAsItWasWritten) {
    // Compact, in the order of its keys, with its text as UTF-8 and its quotes escaped: as decks have always been kept.
    const std::string kept =
        Json::parse(R"({"id":"old","deckName":"Caf\u00e9 \"Ann\"","iconId":"","factionId":"","cards":[{"id":"n"}]})")
            .dump();
    // Writes the row directly, so submitDeck has no chance to reshape the text.
    box.Server().Transact(
        [&](sandbox::World& world) { world.db.Run("INSERT INTO decks VALUES ('old', ?, ?)", {ann.id, kept}); });
    // Comparing the dumped text makes the order of keys count, which ordered_json keeps when it
    // parses the reply.
    EXPECT_EQ(Ok(ann, "getDeck", {{"deckId", "old"}}).dump(), kept);
    EXPECT_EQ(Ok(ann, "getDecks")["items"].dump(), "[" + kept + "]");
}

TEST_F(Server, AnalyticsTakesWholeSignedBatchesOfBoundedSize) {
    // The setting is the base64 form of the key's bytes in reverse order, so it is decoded and
    // then reversed before it can sign.
    std::string secret = FromBase64(box.Setting("GameAnalyticsSecretKey")).value();
    std::ranges::reverse(secret);
    // The signature covers events.dump(), the same text that Send puts in the body. Signing any
    // other rendering of the events would give 401.
    const auto send = [&](const std::string& key, size_t count) {
        const Json events(count, Json{{"category", "design"}});
        const Headers signature = {{"Authorization", ToBase64(HmacSha256(key, events.dump()))}};
        return Send("analyticsEvents", events, signature, box.Setting("GameAnalyticsGameKey")).status;
    };
    // One event dumps to 21 bytes, so with brackets and commas a batch of 1, 2 or 3 takes 23, 45
    // or 67 bytes. A limit of 50 lets two through and refuses three.
    box.SetSeed("/rules/analyticsMaxBytes", "50");
    EXPECT_EQ(send("guess", 1), 401);
    EXPECT_EQ(send(secret, 3), 413);
    EXPECT_EQ(send(secret, 2), 200);
    EXPECT_EQ(box.AnalyticsEvents().size(), 2u);

    // The batch now fits with room to spare, so the 413 below comes from a bound on the single
    // event.
    box.SetSeed("/rules/analyticsMaxBytes", "100000");
    const Json large = {{{"category", "design"}, {"info", std::string(5000, 'x')}}};
    const Headers signature = {{"Authorization", ToBase64(HmacSha256(secret, large.dump()))}};
    EXPECT_EQ(Send("analyticsEvents", large, signature, box.Setting("GameAnalyticsGameKey")).status, 413);
    // Still the two events of the accepted batch: a refused batch stores nothing.
    EXPECT_EQ(box.AnalyticsEvents().size(), 2u);
}

TEST_F(Server, ContentIsServedVerbatimAndNothingOutsideIt) {
    const std::string build = ExecutableFolder() + "/../";
    const std::string file = ListFiles(build + "served").at(0);
    // EXPECT_TRUE keeps a mismatch from printing the whole file, as EXPECT_EQ would.
    EXPECT_TRUE(Get("/content/" + file).body == ReadFile(build + "served/" + file));
    for (const fs::path name : ListFiles(build + "data/balancing")) {
        // The balancing files are requested as .txt, whatever extension they have on disk.
        const std::string target = "/content/alpha/data/race/0.2.88/" + name.stem().string() + ".txt";
        EXPECT_TRUE(Get(target).body == ReadFile(build + "data/balancing/" + name.string())) << name;
    }
    // Climbing out plainly, climbing out percent-encoded, an absolute path, and a ".." in the
    // middle of a path must all end in 404.
    for (const std::string& path :
         {std::string{"../build.ninja"}, std::string{"%2e%2e%2fbuild.ninja"}, box.EnvironmentFile(),
          std::string{"alpha/data/race/1/../settings/endpoints.txt"}}) {
        EXPECT_EQ(Get("/content/" + path).status, 404) << path;
    }
}

TEST_F(Server, EverySeededItemHasAFinishedPicture) {
    for (const std::string list : {"masks", "racers", "stickers"}) {
        for (const Json& item : Shipped("sandbox-data/" + list + ".json")) {
            const Response picture = Get("/pictures/" + list + "/" + item.at("id").get<std::string>() + ".png");
            EXPECT_EQ(picture.status, 200) << item << picture.body;
            // PNG data starts with these four bytes, so a 200 with some other content fails.
            EXPECT_TRUE(picture.body.starts_with("\x89PNG")) << item;
        }
    }
    // The uri is absolute. Cutting off the server's own address leaves the target that Get
    // expects.
    const std::string metadata = Ok(ann, "getUserNFTsEndPoint")["masks"][0]["data"]["uri"];
    EXPECT_EQ(Read(Get(metadata.substr(box.Url().size())))["image"], Ok(ann, "getProfileEndPoint")["maskUrl"]);
}

TEST_F(Server, FaultsStrikeAsScripted) {
    // One request passes, the next two fail and then the route recovers, which gives 200, 503,
    // 503, 200.
    box.Fail("health", Fault::Status(503).After(1).Times(2));
    box.Fail("/probe", Fault::Drop());
    for (const int status : {200, 503, 503, 200}) EXPECT_EQ(Get("/health").status, status);
    // A dropped connection reads as status 0, and without Times the fault strikes once.
    for (const int status : {0, 200}) EXPECT_EQ(Get("/probe").status, status);

    box.Fail("health", Fault::Delay(30));
    // The delayed request blocks its caller until the box's clock moves, so it needs its own
    // thread. The loop below waits for the fifth health request, four having been made above;
    // advancing earlier could leave the delay still to run and get() waiting forever.
    auto answeredAt = std::async(std::launch::async, [&] {
        Get("/health");
        return box.Now();
    });
    while (box.CountRequests("health") < 5) std::this_thread::yield();
    // Another route must answer while the health request is held.
    EXPECT_EQ(Get("/probe").status, 200);
    box.Advance(30);
    // The time was read after the reply arrived, so it equals the advanced clock only if the reply
    // was really held back.
    EXPECT_EQ(answeredAt.get(), box.Now());
}

TEST_F(Server, ItsKeysArePrivateAndLastAndItsPortAndStateAreItsOwn) {
    const std::string key = box.Setting("RaceKeySecret");
    const fs::path folder = fs::path{box.EnvironmentFile()}.parent_path();
    // A new folder with a taken port, then a taken folder with port 0, which lets the system pick
    // a free one: each attempt can fail for one reason only.
    EXPECT_THROW(sandbox::Sandbox({.stateFolder = folder / "second", .port = box.Server().Port()}), std::exception);
    EXPECT_THROW(sandbox::Sandbox({.stateFolder = folder, .port = 0}), std::exception);
    for (const std::string& file : ListFiles(folder)) {
        EXPECT_EQ(fs::status(folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    box.Stop();
    // The part of the cookie after "=" is the session token, and it must not appear as such in the
    // database file. The server is stopped first so that nothing is writing to the file.
    EXPECT_EQ(ReadFile(folder / "sandbox.sqlite")->find(ann.cookie.substr(ann.cookie.find('=') + 1)),
              std::string::npos);
    EXPECT_EQ(Get("/health").status, 0);
    box.Start();
    // The key outlives a restart on the same folder, while a new sandbox makes its own.
    EXPECT_EQ(box.Setting("RaceKeySecret"), key);
    EXPECT_NE(TestSandbox{}.Setting("RaceKeySecret"), key);
}

}  // namespace
}  // namespace tandor::test
