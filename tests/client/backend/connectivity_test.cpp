/*
 * Checks how the client judges the backend's minimum version and how it waits for a connection,
 * with scripted replies in place of a live server. A missing or unreadable version leaves the
 * client valid. A missing connection makes the checker ask again after a growing, capped delay.
 */
#include <gmock/gmock.h>

#include "client/backend/connectivity/internet_checker.h"
#include "client/backend/connectivity/version_verifier.h"
#include "client/backend/rest_api_services_manager.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using Connectivity = BackendTest;

TEST_F(Connectivity, OnlyAHigherMinimumVersionIsRefused) {
    Object::Create("Backend")->Add<RestApiServicesManager>();
    // For the first two cases to hold, the client's own version has to be at least 0.2.88 and
    // below 0.3.0.
    const std::pair<ScriptedReply, bool> cases[] = {
        {{R"({"data":{"version":"0.3.0"}})"}, false},
        {{R"({"data":{"version":"0.2.88"}})"}, true},
        {{R"({"errorCode":1,"data":{"version":"9.0"}})"}, true},
        {{R"({"data":{"version":"next"}})"}, true},
        {{"{}"}, true},
        {{.status = 500}, true},
    };
    for (const auto& [reply, valid] : cases) {
        server.On("/game-client-config/v1/min-version", reply);
        EXPECT_EQ(Await(VersionVerifier::IsVersionValid()), valid) << reply.body;
    }
}

TEST_F(Connectivity, WaitingBacksOffAndEndsWithAConnectionItsAttemptsOrItsToken) {
    InternetChecker checker(environment);
    // No reply is scripted for /health yet, so the four attempts fail, with waits of 2, 3 and 3
    // seconds between them under the cap of 3.
    Await(checker.WaitForConnection({}, 3, 4));
    EXPECT_EQ(server.Requests("/health").size(), 4u);
    EXPECT_EQ(log.Count("Next check in 2 seconds"), 1);
    EXPECT_EQ(log.Count("Next check in 3 seconds"), 2);
    // Even as far along as attempt 40 the delay is just the cap.
    EXPECT_EQ(InternetChecker::CalculateDelay(40, 8), 8);

    CancellationSource source;
    const Task<> canceled = checker.WaitForConnection(source.Token());
    source.Cancel();
    EXPECT_THROW(Await(canceled), Canceled);

    server.On("/health", {.status = 503}).On("/health", {"ok"});
    std::vector<bool> checks;
    // The first answer, 503, is told as false and the wait goes on; "ok" is told as true and ends
    // it.
    Await(checker.WaitForConnection({}, {}, {}, {checker, [&](bool connected) { checks.push_back(connected); }}));
    EXPECT_THAT(checks, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace tandor::test
