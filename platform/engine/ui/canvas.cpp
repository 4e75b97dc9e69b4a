/*
 * Hands each canvas to the Stage as it is created.
 */
#include "platform/engine/ui/canvas.h"

#include "platform/engine/ui/stage.h"

namespace tandor::ui {

void Canvas::OnCreate() {
    Stage::Add(*this);
}

}  // namespace tandor::ui
