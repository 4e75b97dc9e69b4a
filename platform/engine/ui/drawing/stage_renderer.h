#pragma once

namespace tandor::ui {

/// Makes the stage the renderer's overlay. The engine calls it when it has a window.
void InstallStageRenderer();

}  // namespace tandor::ui
