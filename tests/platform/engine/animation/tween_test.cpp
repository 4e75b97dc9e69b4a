/*
 * Checks single tweens and sequences on a plain float and on an object's transform. Each tween is
 * tied to an object, normally owner, and ends with it. Awaiting a tween returns however it ends,
 * whereas OnComplete is called only when it runs through or is completed by hand, so calls tells
 * the two apart.
 */
#include "platform/base/time.h"
#include "platform/engine/animation/tweens.h"
#include "tests/support/engine_test.h"

namespace tandor {
namespace {

class TweenTest : public test::EngineTest {
protected:
    // Linear easing makes the value at a given time easy to work out.
    Tween Linear(float end, float seconds) { return tween::To(owner, value, end, seconds).SetEase(Ease::Linear); }
    Callback<> Note(char mark) {
        return {owner, [this, mark] { calls += mark; }};
    }

    Ref<Object> owner = Object::Create("Owner");
    float value = 0;
    std::string calls;
};

Task<> Await(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, StartsFromWhereThingsStandAfterItsDelayAndEndsExactly) {
    const Task<> wait = Await(Linear(0.1f, 1).Delay(0.5f).OnComplete(Note('c')));
    StepSeconds(0.4);
    // Changed during the delay, so the start must be read afterwards: halfway from 10.1 to 0.1 is
    // 5.1.
    value = 10.1f;
    StepSeconds(0.6);
    EXPECT_NEAR(value, 5.1f, 0.01);
    EXPECT_FALSE(wait.IsDone());

    StepSeconds(1);
    // Compared exactly, since the last step has to set the end value itself.
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(calls, "c");
    EXPECT_TRUE(wait.HasSucceeded());
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrItsTargetGoes) {
    const std::function<void(const Tween&)> endings[] = {
        [](const Tween& tween) { tween.Kill(); },
        [this](const Tween&) { Tween::KillAll(owner); },
        [this](const Tween&) { owner->Destroy(); },
    };
    const Ref<Object> bystander = Object::Create("Bystander");
    const Tween spin = tween::Turn(bystander, {0, 0, 360}, 1).Loop();
    for (const auto& end : endings) {
        // The callback is bound to bystander, which outlives owner, so a wrong completion would
        // still be noted.
        const Tween tween = Linear(value + 1, 1).OnComplete({bystander, [this] { calls += 'c'; }});
        const Task<> wait = Await(tween);
        Step(10);
        end(tween);
        Step();
        const float stoppedAt = value;
        StepSeconds(2);

        EXPECT_EQ(value, stoppedAt);
        EXPECT_FALSE(tween.IsPlaying());
        EXPECT_TRUE(wait.HasSucceeded());
    }
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(spin.IsPlaying());
    // A tween on a destroyed object is accepted but never plays.
    EXPECT_FALSE(tween::Fade(owner, 0, 1).IsPlaying());
}

TEST_F(TweenTest, SequenceRunsItsMembersInOrderAndBackAgain) {
    float other = 0;
    // One pass takes 3 seconds: up to 10, a pause, then up to 30 with other moving alongside.
    // Yoyo(2) adds the way back, ending at 6 seconds. The second tween starts from 10, where the
    // first one left the value, not from 0 as it stood when built.
    Sequence(owner)
        .Then(Linear(10, 1))
        .Call(Note('a'))
        .Wait(1)
        .Then(Linear(30, 1))
        .Join(tween::To(owner, other, 1, 0.5f))
        .Yoyo(2)
        .OnComplete(Note('z'));

    const float expected[] = {5, 10, 10, 10, 20, 30, 20, 10, 10, 10, 5, 0, 0};
    for (const float each : expected) {
        StepSeconds(0.5);
        EXPECT_NEAR(value, each, 0.01);
        if (each == 30) EXPECT_EQ(other, 1);
    }
    EXPECT_EQ(other, 0);
    // The call is made on the way forward only, and completion comes once after both passes.
    EXPECT_EQ(calls, "az");
}

TEST_F(TweenTest, LoopedSequenceMakesEveryCallInEveryRound) {
    // A round of 0.18 seconds is 10.8 frames, so rounds end between frames, and a single step may
    // have to make b of one round and a of the next.
    Sequence(owner).Call(Note('a')).Then(Linear(1, 0.11f)).Wait(0.07f).Call(Note('b')).Loop(3);
    StepSeconds(1);

    EXPECT_EQ(calls, "ababab");
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessInRealTime) {
    Time::SetScale(0);
    const Tween scaled = Linear(1, 0.1f).OnComplete(Note('c'));
    tween::Scale(owner, 2, 0.1f).InRealTime();
    StepSeconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(owner->transform.localScale, Vec3(2));

    scaled.Complete();
    // A tween that has ended ignores this, so c is noted once.
    scaled.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, OverlappingShakesLeaveTheObjectWhereItWas) {
    const Vec3 home{5, 6, 7};
    owner->transform.localPosition = home;
    tween::Shake(owner, 10, 0.5f);
    Step(7);
    EXPECT_GT(glm::distance(owner->transform.localPosition, home), 1);

    // Starts while the object is displaced. If it took that place as home, the object would end up
    // away from where it began.
    tween::Shake(owner, 10, 0.5f);
    StepSeconds(1);
    EXPECT_LT(glm::distance(owner->transform.localPosition, home), 0.001);
}

}  // namespace
}  // namespace tandor
