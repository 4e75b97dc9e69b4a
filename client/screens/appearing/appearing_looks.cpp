/*
 * Assembles the two animated looks. Each puts an animator and a behaviour on the screen, then adds
 * an "In" and an "Out" state whose clips fade the whole screen and scale or move only the panel.
 * The behaviour and the clips take their lengths from the same constants, so that a show or hide
 * task ends when its clip does. Change one without the other and the task would end early or late.
 */
#include "client/screens/appearing/appearing_looks.h"

#include <string>

#include "client/screens/appearing/appearing_behaviours.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/canvas.h"

namespace tandor {
namespace {

/// How far the overlay's panel rises, in canvas units.
constexpr float RISE = 96;

/// The screen is invisible until it is first shown.
Ref<Animator> AddAnimator(Component& screen) {
    screen.GetObject().GetOrAdd<ui::Group>()->alpha = 0;
    return screen.GetObject().Add<Animator>();
}

Callback<> TakePointer(Component& screen, bool takes) {
    // Get does not create the group, so AddAnimator must have run on this screen before.
    const Ref<ui::Group> group = screen.GetObject().Get<ui::Group>();
    return {group, [group, takes] { group->blocksPointer = takes; }};
}

Clip& AddWay(Component& screen, Animator& animator, bool in, StateOptions options) {
    options.blend = 0;
    // The pointer switches at time 0 of the clip, before the fade has got anywhere.
    return animator.AddState(in ? "In" : "Out", std::move(options)).At(0, TakePointer(screen, in));
}

}  // namespace

void AddPopAppearing(Component& screen, Object& panel) {
    const Ref<Animator> animator = AddAnimator(screen);
    const auto behaviour = screen.GetObject().Add<AnimationAppearingBehaviour>();
    behaviour->animator = animator;
    behaviour->animationDuration = POP_SECONDS;

    // The conditions use the behaviour's own key name, so that the flag it sets is the one the
    // states listen to.
    const std::string& flag = behaviour->keyName;
    // The fade is over after 0.12 of the 0.2 seconds, so the panel is fully visible while OutBack
    // carries it a little past full size and back.
    AddWay(screen, *animator, true, {.seconds = POP_SECONDS, .when = animator->Is(flag, 1)})
        .Fade(screen, {{0, 0}, {POP_SECONDS * 0.6f, 1}})
        .Scale(panel, {{0, 0.85f}, {POP_SECONDS, 1, Ease::OutBack}});
    AddWay(screen, *animator, false, {.seconds = POP_SECONDS, .when = animator->Is(flag, 0)})
        .Fade(screen, {{0, 1}, {POP_SECONDS, 0}})
        .Scale(panel, {{0, 1}, {POP_SECONDS, 0.92f, Ease::InQuad}});
}

void AddRiseAppearing(Component& screen, Object& panel) {
    const Ref<Animator> animator = AddAnimator(screen);
    const auto behaviour = screen.GetObject().Add<TriggerAppearingBehaviour>();
    behaviour->animator = animator;
    behaviour->showDuration = RISE_SECONDS;
    behaviour->hideDuration = SINK_SECONDS;

    AddWay(screen, *animator, true, {.seconds = RISE_SECONDS, .trigger = behaviour->showTrigger})
        .Fade(screen, {{0, 0}, {RISE_SECONDS, 1}})
        .Move(panel, {{0, Vec3{0, -RISE, 0}}, {RISE_SECONDS, Vec3{0}, Ease::OutCubic}});
    // Leaving is shorter than coming: the panel sinks 48 units in 0.2 seconds, after rising 96 in
    // 0.25.
    AddWay(screen, *animator, false, {.seconds = SINK_SECONDS, .trigger = behaviour->hideTrigger})
        .Fade(screen, {{0, 1}, {SINK_SECONDS, 0}})
        .Move(panel, {{0, Vec3{0}}, {SINK_SECONDS, Vec3{0, -RISE / 2, 0}, Ease::InCubic}});
}

}  // namespace tandor
