/*
 * Sends real requests to a scripted local server and checks what goes over the wire, how each kind
 * of failure is reported and which requests are refused. A test scripts a reply for a path, awaits
 * Http::Send and then looks at both the response and the requests the server recorded. Failed
 * transfers come back as an outcome in the response, while malformed requests and cancellation
 * surface as exceptions. The last test needs no server: it records which links would be opened in
 * the browser.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/engine/http/system_browser.h"
#include "tests/support/network_test.h"
#include "tests/support/opened_links.h"

namespace tandor {
namespace {

using HttpTest = test::NetworkTest;
using Fault = test::ScriptedReply::Fault;

TEST_F(HttpTest, SendsHeadersInOrderAndKeepsNoCookies) {
    server.On("/in", {.body = "welcome", .headers = {{"Set-Cookie", "session=1; Path=/"}}});
    const std::vector<HttpHeader> headers = {{"x-b", "2"}, {"Content-Type", "application/json"}, {"x-a", ""}};
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    const std::string body("{\0}", 3);

    const auto response =
        Await(Http::Send({.url = server.Url("/in"), .method = "POST", .headers = headers, .body = body}));
    EXPECT_EQ(response.body, "welcome");
    EXPECT_EQ(response.Header("set-cookie"), "session=1; Path=/");
    // The first reply set a cookie for this very server, so a client with a cookie store would
    // send it back here.
    Await(Http::Send({.url = server.Url("/in"), .method = "POST"}));

    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].body, body);
    const auto& sent = requests[0].headers;
    // The search wants the three headers next to each other and in order, the empty one included,
    // but allows other headers before and after them.
    EXPECT_NE(std::search(sent.begin(), sent.end(), headers.begin(), headers.end()), sent.end());
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_FALSE(requests[1].Header("Cookie"));
}

TEST_F(HttpTest, TellsItsFailuresApart) {
    using enum HttpOutcome;
    // With a limit of 10 bytes, the 19 of the fifth reply are too many. A body that is cut short
    // or too long is dropped whole, though the status is kept. The last case redirects to its own
    // address, which must end in a failure and not go round for ever.
    const std::tuple<test::ScriptedReply, HttpOutcome, int, std::string> cases[] = {
        {{.body = "fine", .status = 201}, Success, 201, "fine"},
        {{.body = "why", .status = 413}, ProtocolError, 413, "why"},
        {{.fault = Fault::HangUp}, ConnectionError, 0, ""},
        {{.body = "half", .fault = Fault::CutShort}, DataProcessingError, 200, ""},
        {{.body = "more than ten bytes"}, DataProcessingError, 200, ""},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, DataProcessingError, 302, ""},
        {{.status = 302, .headers = {{"Location", "/"}}}, DataProcessingError, 302, ""},
    };
    for (const auto& [reply, outcome, status, body] : cases) {
        server.On("/", reply);
        const HttpResponse response = Await(Http::Send({.url = server.Url("/"), .maxReplyBytes = 10}));
        EXPECT_EQ(std::tie(response.outcome, response.status, response.body), std::tie(outcome, status, body));
        // An error text is present exactly when the request did not succeed.
        EXPECT_EQ(response.error.empty(), outcome == Success);
    }

    server.On("/", {.fault = Fault::Hold});
    // The server accepts the request but holds its reply, so only the timeout can end the wait.
    EXPECT_EQ(Await(Http::Send({.url = server.Url("/"), .timeoutSeconds = 0.02})).outcome, ConnectionError);
    server.Stop();
    EXPECT_EQ(Await(Http::Send({.url = server.Url("/")})).outcome, ConnectionError);
}

TEST_F(HttpTest, ARedirectCarriesNoCredentialsElsewhere) {
    test::ScriptedServer other;
    other.On("/there", {"moved"});
    // Status 307 asks for the same method and body to be sent again at the new address. The GET
    // below is followed there, but without its cookie and authorization.
    server.On("/here", {.status = 307, .headers = {{"Location", other.Url("/there")}}});
    HttpRequest request{.url = server.Url("/here"), .headers = {{"Cookie", "session=1"}, {"Authorization", "mac"}}};

    const HttpResponse response = Await(Http::Send(request));
    EXPECT_EQ(response.body, "moved");
    // The headers are those of the final reply, not of the redirect.
    EXPECT_FALSE(response.Header("Location"));
    EXPECT_FALSE(other.Requests().at(0).Header("Cookie"));
    EXPECT_FALSE(other.Requests().at(0).Header("Authorization"));

    request.method = "POST";
    request.body = "signature";
    // A POST is not followed: its body would reach another server, whose count stays at the one
    // earlier GET.
    EXPECT_FALSE(Await(Http::Send(request)).Succeeded());
    EXPECT_EQ(other.Requests().size(), 1u);
}

TEST_F(HttpTest, RefusesWhatMayNotBeSent) {
    // The line breaks would split one header or request line into two, so they are refused in the
    // address, the method, and the names and values of headers. All of this happens before
    // anything is sent.
    const HttpRequest cases[] = {
        {.url = "file:///etc/passwd"},
        {.url = "127.0.0.1/no-scheme"},
        {.url = server.Url("/a\r\nb")},
        {.url = server.Url(), .method = "GET / HTTP/1.1\r\n"},
        {.url = server.Url(), .headers = {{"Cookie", "a\r\nx-admin: 1"}}},
        {.url = server.Url(), .headers = {{"x-admin: 1\nCookie", "a"}}},
    };
    for (const HttpRequest& request : cases) EXPECT_THROW(Await(Http::Send(request)), std::invalid_argument);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ARequestEndsWithItsTokenOrWithTheRun) {
    server.On("/", {.fault = Fault::Hold});
    CancellationSource source;
    const auto canceled = Http::Send({.url = server.Url("/")}, source.Token());
    // The returned task is dropped, yet the request goes on, as the wait for two requests shows.
    Http::Send({.url = server.Url("/")});
    StepUntil([&] { return server.Requests().size() == 2; }, "the second request");
    source.Cancel();
    EXPECT_THROW(Await(canceled), Canceled);
    // The second request is still held here, so ending the engine must not wait for its reply.
    engine.reset();
}

TEST(SystemBrowser, OpensWebAddressesAndEscapedMailFormsOnly) {
    const test::OpenedLinks opened;
    // A space in a web address is escaped on the way, whereas a mail form has to arrive escaped: a
    // raw space, quote or line break gets it refused.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "", "https://a.test/?q=b c",
                            "mailto:?to=a%40b.test&body=x%20y", "mailto:?body=x y", "mailto:?body=x%0A\n",
                            "mailto:?body=\"x\"", " mailto:?body=x"}) {
        SystemBrowser::Open(url);
    }
    EXPECT_THAT(opened.links, testing::ElementsAre("https://a.test/?q=b%20c", "mailto:?to=a%40b.test&body=x%20y"));
}

}  // namespace
}  // namespace tandor
