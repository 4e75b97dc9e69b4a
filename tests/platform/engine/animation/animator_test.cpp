/*
 * Checks that Animator states blend, layer, loop and trigger as told, and that Timeline runs its
 * script. The animator sits on the root and finds parts by name below it. Clips add offsets to the
 * rest pose, so most tests read the height of the arm, which rests at 1. Markers append letters to
 * calls, whose order shows what ran and when.
 */
#include "platform/engine/animation/animator.h"

#include "platform/engine/animation/timeline.h"
#include "tests/support/engine_test.h"

namespace tandor {
namespace {

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() { arm->transform.localPosition = {0, 1, 0}; }

    float ArmHeight() const { return arm->transform.localPosition.y; }
    // Bound to root, with the letter copied into the lambda; calls itself belongs to the fixture.
    Callback<> Note(char mark) {
        return {root, [this, mark] { calls += mark; }};
    }

    Ref<Object> root = Object::Create("Robot");
    Ref<Object> arm = root->AddChild("Torso")->AddChild("Arm");
    Ref<Animator> animator = root->Add<Animator>();
    std::string calls;
};

TEST_F(AnimatorTest, CrossFadesToATriggeredStateAndBackToRest) {
    // No object is called Tail, and a clip for a missing part must do no harm.
    animator->AddState("Idle", {.loop = true, .initial = true}).Turn("Tail", Vec3{9});
    animator->AddState("Wave", {.seconds = 1, .trigger = "Greet", .next = "Idle", .blend = 0.5f})
        .Move("Arm", Vec3{0, 2, 0})
        .OnEnd(Note('e'))
        .At(0, Note('s'));
    Step();

    animator->SetTrigger("Greet");
    // One frame starts the state at time 0, and 15 more make 0.25 seconds, half of the blend. Half
    // of the offset 2 on top of the rest height 1 gives 2.
    Step(1 + 15);
    EXPECT_NEAR(ArmHeight(), 2, 0.01);
    StepSeconds(0.5);
    EXPECT_EQ(ArmHeight(), 3);
    EXPECT_EQ(calls, "s");

    StepSeconds(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(ArmHeight(), 1);
    EXPECT_EQ(calls, "se");
}

TEST_F(AnimatorTest, LayersAddUpAndARestMovedByOthersIsKept) {
    animator->AddState("Raised", {.initial = true}).Move(arm, Vec3{0, 2, 0});
    // The function is asked again as the clip runs, so the offset follows the parameter.
    animator->AddState("Tilt", {.loop = true, .initial = true, .layer = 1}).Move("Arm", [this](float) {
        return UP * animator->GetFloat("Tilt");
    });
    animator->SetFloat("Tilt", 4);
    Step();
    // Rest 1, plus 2 from the base layer, plus 4 from layer 1.
    EXPECT_EQ(ArmHeight(), 7);

    // A position written from outside becomes the new rest, so the offset of 2 then gives 102 and
    // not 3.
    arm->transform.localPosition.y = 100;
    animator->SetFloat("Tilt", 0);
    Step();
    EXPECT_EQ(ArmHeight(), 102);
}

TEST_F(AnimatorTest, ExitsDropTriggersButConditionsWait) {
    // Only Recover may follow Dead. States without a trigger of their own are entered by their
    // name.
    animator->AddState("Dead", {.exits = {"Recover"}});
    animator->AddState("Recover", {});
    animator->AddState("Hit", {});
    animator->AddState("Win", {.when = animator->Is("Win", true)}).At(0, Note('w'));
    animator->AddState("Lose", {.when = animator->Is("Win", false)}).At(0, Note('l'));
    Step();

    animator->SetTrigger("Dead");
    animator->SetTrigger("Hit");
    animator->SetBool("Win", true);
    // Neither the Hit trigger nor the fulfilled condition of Win leads out of Dead.
    Step(5);
    EXPECT_EQ(animator->CurrentState(), "Dead");

    animator->SetTrigger("Recover");
    Step(5);
    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Win");
    // Win is entered once although its condition stays true, and Lose not at all, not even in the
    // first step, before Win was set.
    EXPECT_EQ(calls, "w");
    EXPECT_THROW(animator->Play("Dance"), std::logic_error);
}

TEST_F(AnimatorTest, LoopsPassTheirMarkersEveryRoundAndCanBeSampled) {
    float value = 0;
    animator->AddState("Lap", {.seconds = 2, .loop = true, .initial = true})
        .Set(PropertyOf(root, value), {{0, 0}, {2, 100, Ease::Linear}})
        .At(0, Note('s'))
        .At(1, Note('m'));
    StepSeconds(4.5);
    // Markers are passed at 0, 1, 2, 3 and 4 seconds.
    EXPECT_EQ(calls, "smsms");

    animator->speed = 0;
    // Only the fraction counts: 0.51 of the lap gives 51. Jumping there calls no marker.
    animator->SetNormalizedTime(1.51f);
    Step(3);
    EXPECT_NEAR(value, 51, 0.01);
    EXPECT_EQ(calls, "smsms");
}

TEST_F(AnimatorTest, AnEndedClipLetsGoOfItsPropertiesAndMayEndItsAnimator) {
    float value = 0;
    animator->AddState("Appear", {.seconds = 0.1f, .initial = true}).Set(PropertyOf(root, value), {{0, 0}, {0.1f, 1}});
    animator->AddState("Vanish", {.seconds = 0.1f}).During(0, 0.1f, {root, [this] { animator->ClearStates(); }});
    StepSeconds(0.5);
    // Puts in a foreign value, which the next step must leave alone because the clip has ended.
    EXPECT_EQ(std::exchange(value, 7), 1);
    Step();
    EXPECT_EQ(value, 7);

    // Switching the object off and on starts again with the initial state, so value is back at 0.
    root->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(value, 0);

    animator->Play("Vanish");
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "");
}

TEST_F(AnimatorTest, TimelineCuesItsMarkersAndEndsOnlyIfNotStopped) {
    const Ref<Timeline> timeline = arm->Add<Timeline>(2.0f);
    float progress = -1;
    // The markers are added out of order on purpose. During takes a start and an end, so at 0.75
    // seconds progress is (0.75 - 0.5) / 0.5 = 0.5.
    timeline->Script().At(1.5f, Note('b')).At(0, Note('a')).During(0.5f, 1, {root, [&](float now) { progress = now; }});
    timeline->Ended.Subscribe(root, [this] { calls += 'z'; });

    timeline->Play();
    Step(1 + 45);
    EXPECT_NEAR(progress, 0.5f, 0.01);
    timeline->Stop();
    StepSeconds(3);
    // Stopped before 1.5 seconds, it reaches neither b nor Ended. The second run starts from the
    // beginning and adds "abz".
    EXPECT_EQ(calls, "a");

    timeline->Play();
    StepSeconds(3);
    EXPECT_EQ(calls, "aabz");
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(timeline->IsPlaying());
}

}  // namespace
}  // namespace tandor
