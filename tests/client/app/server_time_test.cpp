#include "client/app/time/time_service.h"
#include "platform/base/time.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using ServerTime = ClientTest;

struct FastClock : Tracked, IServerClock {
    int calls = 0;

    Task<std::int64_t> GetCurrentServerTime() override { co_return Time::Utc().UnixSeconds() + 90 + calls++; }
};

TEST_F(ServerTime, IsRefreshedOnceAMinuteHoweverOftenItIsStarted) {
    std::optional<FastClock> backend(std::in_place);
    Await(TimeService::Init(*backend));
    EXPECT_EQ(TimeService::NowLong(), Time::Utc().UnixSeconds() + 90);

    Await(TimeService::Init(*backend));
    StepSeconds(121);
    EXPECT_EQ(backend->calls, 4);
    EXPECT_EQ(TimeService::NowLong(), Time::Utc().UnixSeconds() + 93);

    backend.reset();
    StepSeconds(61);
}

}  // namespace
}  // namespace tandor::test
