#pragma once

#include <compare>
#include <cstdint>

#include "platform/engine/text/text_style.h"

namespace tandor {

/// How far a glyph's distance field, and so its quad, reaches beyond the outline, in ems.
inline constexpr float GLYPH_SPREAD = 0.125f;

/// One shape of one font, at one of the two resolutions that the atlas keeps.
struct Glyph {
    FontFace face = FontFace::Regular;
    bool large = false;
    std::uint16_t index = 0;

    auto operator<=>(const Glyph&) const = default;
};

}  // namespace tandor
