/*
 * Checks each frame for a new press and stores its side of the screen until the flags are cleared.
 */
#include "client/race/input/screen_touch_down_controller.h"

#include <optional>

#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/stage.h"

namespace tandor {
namespace {

/// Of several touches that began in this frame, the last counts.
std::optional<Vec2> NewPress() {
    // The mouse counts only while there are no touches, so one press is not read from both.
    if (Input::Touches().empty()) return Input::MouseDown() ? std::optional(Input::MousePosition()) : std::nullopt;

    Vec2 point{0};
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) point = touch.position;
    }
    return point == Vec2(0) ? std::nullopt : std::optional(point);
}

}  // namespace

void ScreenTouchDownController::OnUpdate() {
    if (const std::optional<Vec2> point = NewPress()) StartAction(*point);
}

void ScreenTouchDownController::StartAction(Vec2 point) {
    const Vec2 onStage = ui::Stage::FromPixels(point);
    if (ui::Stage::HitTest(onStage)) return;
    // The exact middle belongs to the right: on a stage 800 wide, 399 is left and 400 is right.
    onStage.x < ui::Stage::Size().x / 2 ? LeftSideHit() : RightSideHit();
}

}  // namespace tandor
