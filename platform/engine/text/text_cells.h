#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/text/text_layout.h"

namespace tandor {

/// One character or sprite, measured but not yet placed on a line. Lengths are in canvas units.
struct TextCell {
    char32_t character = 0;  ///< 0 for a sprite.
    std::size_t offset = 0;  ///< Bytes into the text.
    FontFace face = FontFace::Regular;
    float size = 0;
    float kerning = 0;  ///< Added before the cell, unless it starts a line.
    float advance = 0;
    std::optional<Color> color;
    std::optional<TextQuad> quad;  ///< Relative to the pen on the baseline; none for a blank.
};

std::vector<TextCell> MeasureCells(std::string_view text, const TextStyle& style);

/// A character in the face, size and colour of another cell.
TextCell CellLike(const TextCell& model, char32_t character);

}  // namespace tandor
