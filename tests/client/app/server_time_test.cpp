/*
 * Runs the client's server time and its awaited delays on a test clock that is moved by hand. A
 * fake backend runs ahead of the device, TimeService::Init learns that lead, and NowLong and Now
 * are compared with the device's own clock. Init has to be awaited before the lead shows.
 */
#include "client/app/time/tandor_awaiter.h"
#include "client/app/time/time_service.h"
#include "platform/base/time.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using ServerTime = ClientTest;

struct FastClock : Tracked, IServerClock {
    int calls = 0;

    // Each answer is one second further ahead than the one before, so the lead that NowLong shows
    // tells which answer is in use.
    Task<std::int64_t> GetCurrentServerTime() override { co_return Time::Utc().UnixSeconds() + 90 + calls++; }
};

TEST_F(ServerTime, IsRefreshedOnceAMinuteHoweverOftenItIsStarted) {
    std::optional<FastClock> backend(std::in_place);
    Await(TimeService::Init(*backend));
    EXPECT_EQ(TimeService::NowLong(), Time::Utc().UnixSeconds() + 90);

    Await(TimeService::Init(*backend));
    StepSeconds(121);
    // Two calls come from Init and two from the 121 seconds; a timer for each Init would have made
    // six. The last answer leads by 90 + 3.
    EXPECT_EQ(backend->calls, 4);
    EXPECT_EQ(TimeService::NowLong(), Time::Utc().UnixSeconds() + 93);

    // The step that follows passes the next refresh with its backend gone.
    backend.reset();
    StepSeconds(61);
}

TEST_F(ServerTime, NowIsTheDevicesLocalTimeMovedByTheOffset) {
    clock.SetUtcOffsetSeconds(3600);
    EXPECT_EQ(TimeService::Now(), Time::Local());

    FastClock backend;
    Await(TimeService::Init(backend));
    EXPECT_EQ(TimeService::Now().SecondsSince(Time::Local()), 90);
    // 3600 seconds of zone plus the 90 of the lead.
    EXPECT_EQ(TimeService::Now().SecondsSince(Time::Utc()), 3690);
}

TEST_F(ServerTime, AnAwaitedDelayOfNothingEndsAtOnceAndAnyOtherOnTheScaledClock) {
    EXPECT_TRUE(TandorAwaiter::DelayAsync(0).IsDone());
    EXPECT_TRUE(TandorAwaiter::DelayAsync(-1).IsDone());

    const Task<bool> half = TandorAwaiter::DelayAsync(0.5f);
    StepSeconds(0.45);
    EXPECT_FALSE(half.IsDone());
    StepSeconds(0.1);
    ASSERT_TRUE(half.IsDone());
    EXPECT_TRUE(Await(half));

    Time::SetScale(0);
    const Task<bool> paused = TandorAwaiter::DelayAsync(0.1f);
    // At scale 0 a whole second of real time adds nothing to the delay.
    StepSeconds(1);
    EXPECT_FALSE(paused.IsDone());
    Time::SetScale(1);
    StepSeconds(0.2);
    EXPECT_TRUE(paused.IsDone());
}

}  // namespace
}  // namespace tandor::test
