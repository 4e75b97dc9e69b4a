#pragma once

#include "platform/engine/render/passes/view.h"

namespace tandor::gfx {

/// Gathers and draws the quads of every source that a view can see.
void DrawQuads(const View& view);

}  // namespace tandor::gfx
