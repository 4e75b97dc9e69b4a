/*
 * Defines a racer's poses as named states on three layers. The Body layer holds the looping hover
 * "Run", the short gestures that lead back to it, the knock-out and the finish poses. Tilt leans
 * the racer by the "SpeedTilt" value and watches the Body layer's current state to know when to
 * stop, while Steering banks the racer briefly to either side. Curves work in seconds, and turns
 * are in degrees.
 */
#include "client/race_view/racers/looks/racer_looks.h"
#include "platform/engine/animation/animator.h"

namespace tandor {
namespace {

// A positive turn about x tips a bone's top forwards, and one about z tips it to the left.

enum Layer { Body, Tilt, Steering };

const Vec3 REST{0, 0, 0};

/// Turns a right-hand bone, and its twin as in a mirror.
void TurnPair(Clip& clip, const std::string& bone, const Curve<Vec3>& degrees) {
    // The mirror keeps the tip about x and reverses y and z: {-40, 0, 45} on the right becomes
    // {-40, 0, -45} on the left. The curve is copied into the lambda because the clip still needs
    // it after this function has returned.
    clip.Turn(bone + "R", degrees).Turn(bone + "L", [degrees](float seconds) {
        return degrees.At(seconds) * Vec3{1, -1, -1};
    });
}

void Thrust(Clip& clip, const Curve<float>& power) {
    clip.Scale("ThrusterR", power).Scale("ThrusterL", power);
}

/// There and back within the time: quickly out, and gently home.
Curve<Vec3> Jolt(Vec3 peak, float seconds) {
    // Over 0.45 seconds the peak comes at 0.126, which leaves 0.324 for the way home.
    return {{0, REST}, {seconds * 0.28f, peak, Ease::OutCubic}, {seconds, REST}};
}

Clip& Hover(Clip& clip) {
    Thrust(clip, [](float seconds) { return 1 + 0.12f * Wave(seconds, 0.11f); });
    TurnPair(clip, "Arm", [](float seconds) { return FORWARD * 3.0f * Wave(seconds + 0.3f, 1.3f); });
    return clip.Move("Hips", [](float seconds) { return UP * 0.14f * Wave(seconds, 1.3f); });
}

void AddGestures(Animator& animator) {
    Hover(animator.AddState("Run", {.loop = true, .initial = true}));

    Clip& hit = animator.AddState("TakeDamage", {.seconds = 0.45f, .next = "Run", .blend = 0.04f});
    // The jolts last exactly as long as the state, so the body is back at rest when "Run" takes
    // over.
    hit.Move("Hips", Jolt({0, 0.3f, -1}, 0.45f))
        .Turn("Hips", Jolt({-28, 18, 6}, 0.45f))
        .Turn("Head", Jolt({-20, 0, 0}, 0.45f));
    TurnPair(hit, "Arm", Jolt({-40, 0, 45}, 0.45f));

    Clip& cast = animator.AddState("Cast", {.seconds = 0.7f, .next = "Run"});
    cast.Turn("Chest", {{0, REST}, {0.2f, {-10, 25, 0}}, {0.35f, {6, -20, 0}, Ease::OutCubic}, {0.7f, REST}});
    TurnPair(cast, "Arm", {{0, REST}, {0.2f, {-60, 0, 60}}, {0.35f, {-125, 0, 10}, Ease::OutCubic}, {0.7f, REST}});

    animator.AddState("Stun", {.seconds = 1.2f, .next = "Run"})
        .Turn("Chest", [](float seconds) { return Vec3{14, 0, 12 * Wave(seconds, 0.6f)}; })
        .Turn("Head", [](float seconds) { return Vec3{15, 25 * Wave(seconds, 0.4f), 0}; });
}

void AddKnockOut(Animator& animator) {
    Clip& dead = animator.AddState("Dead", {.seconds = 0.7f, .exits = {"Recover", "Win", "Lose"}});
    // The hips rise by 0.8, drop to 2.2 below rest at 0.55 seconds, bounce up by 0.25 and settle
    // again.
    dead.Move("Hips", {{0, REST},
                       {0.2f, {0, 0.8f, 0}, Ease::OutCubic},
                       {0.55f, {0, -2.2f, 0}, Ease::InCubic},
                       {0.62f, {0, -1.95f, 0}},
                       {0.7f, {0, -2.2f, 0}}})
        .Turn("Hips", {{0, REST}, {0.2f, {-25, 0, 0}}, {0.55f, {72, 25, 10}}})
        .Turn("Head", Vec3{20, 40, 0});
    TurnPair(dead, "Arm", Vec3{-30, 0, 65});
    TurnPair(dead, "Leg", Vec3{5, 0, 22});
    Thrust(dead, {{0, 1}, {0.3f, 0.01f}});

    // "Dead" leaves the hips at -2.2 while this state starts them at rest, so the 0.3 second blend
    // does the lifting.
    Clip& recover = animator.AddState("Recover", {.seconds = 0.6f, .next = "Run", .blend = 0.3f});
    recover.Move("Hips", Jolt({0, 1, 0}, 0.6f));
    Thrust(recover, {{0, 2}, {0.6f, 1}});
}

void AddFinish(Animator& animator) {
    Clip& win = Hover(
        animator.AddState("Win", {.loop = true, .when = animator.Is("Win", true), .exits = {"Win"}, .blend = 0.3f}));
    win.Move("Hips", [](float seconds) { return UP * 0.6f * std::abs(Wave(seconds, 1.2f)); })
        .Turn("Head", Vec3{-12, 0, 0});
    TurnPair(win, "Arm", [](float seconds) { return Vec3{-15, 0, 120 + 18 * Wave(seconds, 0.6f)}; });

    Clip& lose = Hover(
        animator.AddState("Lose", {.loop = true, .when = animator.Is("Lose", true), .exits = {"Lose"}, .blend = 0.6f}));
    lose.Move("Hips", Vec3{0, -0.5f, 0}).Turn("Chest", Vec3{22, 0, 0}).Turn("Head", [](float seconds) {
        return Vec3{22, 16 * Wave(seconds, 1.8f), 0};
    });
    TurnPair(lose, "Arm", Vec3{-28, 0, -8});
    TurnPair(lose, "Forearm", Vec3{28, 0, 0});
}

/// Leans forwards with speed, unless the racer is down or has finished.
void AddTilt(Animator& animator) {
    const auto byTilt = [&animator](Vec3 degrees) {
        // The value is read at each evaluation, so the lean follows the speed within one state: at
        // a "SpeedTilt" of 0.5 the hips lean 8.5 degrees. These curves hold a reference to the
        // animator and must not outlive it.
        return [&animator, degrees](float) { return degrees * animator.GetFloat("SpeedTilt"); };
    };
    const auto isGrounded = [&animator] {
        const std::string state = animator.CurrentState(Body);
        return state == "Dead" || state == "Win" || state == "Lose";
    };

    Clip& flying =
        animator.AddState("Flying", {.loop = true, .when = std::not_fn(isGrounded), .blend = 0.3f, .layer = Tilt});
    flying.Turn("Hips", byTilt({17, 0, 0})).Turn("Head", byTilt({-13, 0, 0}));
    TurnPair(flying, "Arm", byTilt({16, 0, 6}));
    TurnPair(flying, "Leg", byTilt({10, 0, 0}));
    // This state moves no bones, so blending to it takes the lean away. Its condition is the exact
    // opposite of the one on "Flying", so one of the two holds at a time.
    animator.AddState("Grounded", {.loop = true, .when = isGrounded, .blend = 0.3f, .layer = Tilt});
}

void AddSteering(Animator& animator) {
    // A side of -1 reverses the whole turn: hips of {0, 14, -28} become {0, -14, 28}. The head
    // rolls 14 the other way to stay closer to level.
    for (const auto& [state, side] : {std::pair{"TurnRight", 1.f}, std::pair{"TurnLeft", -1.f}}) {
        animator.AddState(state, {.seconds = 0.5f, .blend = 0.05f, .layer = Steering})
            .Turn("Hips", Jolt(Vec3{0, 14, -28} * side, 0.5f))
            .Turn("Head", Jolt(Vec3{0, 15, 14} * side, 0.5f));
    }
}

}  // namespace

void AddRacerStates(Animator& animator) {
    AddGestures(animator);
    AddKnockOut(animator);
    AddFinish(animator);
    AddTilt(animator);
    AddSteering(animator);
}

}  // namespace tandor
