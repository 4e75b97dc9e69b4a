#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/listed.h"

namespace tandor::gfx {

/// While enabled, draws a line around the opaque meshes on and below its object.
class Outline : public Listed<Outline> {
public:
    Color color = WHITE;
    /// In thousandths of the picture's height.
    float width = 4;
};

}  // namespace tandor::gfx
