/*
 * Checks how coroutine tasks finish, fail and get canceled. The fixture moves a manual clock and
 * then resumes the scheduler, so time passes only in Step. Completing a source resumes its waiters
 * at once, whereas delays, NextFrame and WaitUntil are followed here by stepping frames.
 */
#include "platform/base/task.h"

#include <gtest/gtest.h>

#include "platform/base/scheduler.h"
#include "platform/base/time.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

class TaskTest : public testing::Test {
protected:
    // Runs whole frames of 1/60 second. The clock moves first, so that a delay ending in this
    // frame is seen by the Resume of the same frame.
    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            clock.Advance(1.0 / 60);
            scheduler.BeginFrame();
            scheduler.Resume(Scheduler::Phase::Update);
        }
    }

    // Must be declared before the scheduler, which is constructed from it.
    ManualClock clock;
    Scheduler scheduler{clock};
};

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw std::runtime_error("late failure");
}

TEST_F(TaskTest, TheFirstCompletionResumesEveryWaiterInline) {
    const CompletionSource<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(Doubled(source.GetTask()));
    EXPECT_FALSE(first.IsDone());

    source.Complete(3);
    // The first result stands: a second completion neither throws nor changes it.
    source.Complete(4);
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
    EXPECT_EQ(Doubled(source.GetTask()).Result(), 6);
}

TEST_F(TaskTest, DelaysFollowTheirOwnClock) {
    Time::SetScale(0.5f);
    const Task<> real = RealDelay(1);
    // At half speed Delay(1) needs 120 frames and the real one 60, so the pair is done only at
    // frame 120.
    const Task<> both = WhenAll({Delay(1), real});
    Step(59);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    Step(59);
    EXPECT_FALSE(both.IsDone());
    Step();
    EXPECT_TRUE(both.HasSucceeded());
}

TEST_F(TaskTest, AnUnawaitedFailureIsLoggedAndACancellationIsNot) {
    test::AllowLoggedException("late failure");
    const test::LogCapture log;
    CancellationSource cancellation;
    // Nobody keeps this task, so its failure can only show up in the log. The next one is canceled
    // while waiting and never reaches its throw; the third hands its failure to WhenAll, whose
    // Result rethrows it. One line is logged in all.
    FailAfter(NextFrame());
    FailAfter(Delay(1, cancellation.Token()));
    const Task<> awaited = WhenAll({FailAfter(NextFrame())});

    cancellation.Cancel();
    Step(120);
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"late failure"});
}

TEST_F(TaskTest, AWaitOnASourceThatIsGoneEnds) {
    std::optional<CompletionSource<int>> source(std::in_place);
    const Task<int> waiter = Doubled(source->GetTask());
    // No result can come any more, so the waiter ends with Canceled instead of hanging.
    source.reset();
    Step();
    EXPECT_THROW(waiter.Result(), Canceled);
}

struct Service : Tracked {
    bool ready = false;

    Task<> WaitUntilReady() {
        // The condition reads a member through this on later frames, so it must not run once the
        // object is gone.
        co_await WaitUntil([this] { return ready; });
    }
};

TEST_F(TaskTest, AMemberCoroutinePinsItsObjectOrEndsWithIt) {
    auto shared = std::make_shared<Service>();
    auto unique = std::make_unique<Service>();
    const Ref<Service> pinned = *shared;
    const Task<> goesOn = shared->WaitUntilReady();
    const Task<> ends = unique->WaitUntilReady();
    // The waiting coroutine now holds the last share, so the object lives until it finishes. A
    // unique_ptr cannot be shared, so that task is canceled instead.
    shared.reset();
    unique.reset();

    pinned->ready = true;
    Step();
    EXPECT_TRUE(goesOn.HasSucceeded());
    EXPECT_FALSE(pinned);
    EXPECT_THROW(ends.Result(), Canceled);
}

}  // namespace
}  // namespace tandor
