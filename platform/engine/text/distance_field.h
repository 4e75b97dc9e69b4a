#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/text/font.h"

namespace tandor {

/// Draws the signed distance to closed outlines, row by row from y = 0: 0 at `spread` outside them, 255 as far
/// inside. Everything is in texels.
std::vector<std::uint8_t> DrawDistanceField(std::span<const Font::Edge> edges, int width, int height, float spread);

}  // namespace tandor
