/*
 * Checks that the client's question for the server time yields the backend's timestamp when the
 * reply holds one, and the device's clock otherwise.
 */
#include <gmock/gmock.h>

#include "client/backend/general/utility_rest_api.h"
#include "platform/base/time.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

class UtilityClient : public BackendTest {
protected:
    Ref<UtilityRestAPI> client = Object::Create("Backend")->Add<UtilityRestAPI>();
};

TEST_F(UtilityClient, TheServerTimeIsTheDevicesOwnWhenTheBackendDoesNotTellIt) {
    // A marker in the table, not a time that is expected back: for these cases the answer is
    // compared with the clock.
    const std::int64_t DEVICE = -1;
    // The timestamp decides, not the error code: code 3 with a timestamp of 43 still gives 43,
    // while code 3 without one falls back.
    const std::pair<ScriptedReply, std::int64_t> cases[] = {
        {{R"({"errorCode":0,"data":{"timestamp":42}})"}, 42},
        {{R"({"errorCode":3,"data":{"timestamp":43}})"}, 43},
        {{.status = 500}, DEVICE},
        {{.fault = ScriptedReply::Fault::HangUp}, DEVICE},
        {{R"({"errorCode":3})"}, DEVICE},
        {{R"({"data":{}})"}, DEVICE},
        {{"<html>"}, DEVICE},
    };
    for (const auto& [reply, expected] : cases) {
        server.On("/time", reply);
        const std::int64_t told = Await(client->GetCurrentTimeSeconds("time"));
        if (expected == DEVICE) {
            // The device's clock, not the start of the epoch, which would put every cycle decades off.
            EXPECT_NEAR(told, Time::Utc().UnixSeconds(), 1) << reply.body;
            EXPECT_GT(told, 1'000'000'000) << reply.body;
        } else {
            EXPECT_EQ(told, expected) << reply.body;
        }
    }
    EXPECT_EQ(server.Requests().back().method, "GET");
    // One line for each of the five DEVICE cases; the two replies with a timestamp add none.
    EXPECT_EQ(log.Count("[GetServerCurrentTime] Failed: "), 5);
}

}  // namespace
}  // namespace tandor::test
