#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace tandor::gfx {

/// A flat outline that does not cross itself.
using Polygon = std::vector<Vec2>;

Polygon Anticlockwise(Polygon polygon);

/// Moves every edge of an anticlockwise polygon inwards.
Polygon Inset(const Polygon& polygon, float distance);

/// Cuts an anticlockwise polygon into anticlockwise triangles, three indices each.
std::vector<std::uint32_t> Triangulate(const Polygon& polygon);

}  // namespace tandor::gfx
