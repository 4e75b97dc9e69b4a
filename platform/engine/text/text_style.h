#pragma once

#include <cstdint>
#include <string>

namespace tandor {

enum class FontFace : std::uint8_t { Regular, Bold, BlackItalic, Icons };

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// What becomes of a text that is too large for its box.
enum class TextOverflow : std::uint8_t {
    Visible,   ///< It spills over.
    Ellipsis,  ///< It is cut short and ends in "…".
    Shrink,    ///< It is set smaller, down to `minSize`, and only then cut short.
};

/// Everything that decides where a text's glyphs go. Colour is left out, so that a fade needs no new layout.
struct TextStyle {
    FontFace font = FontFace::Regular;
    float size = 28;  ///< The em, in canvas units.
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Visible;
    float minSize = 16;
    float lineHeight = 1.25f;  ///< In ems. Capitals are centred in their line.
    float letterSpacing = 0;   ///< In ems.
    bool uppercase = false;
    bool richText = true;     ///< When false, tags are shown as they are written.
    std::string spriteSheet;  ///< The sheet of sprite tags that name none; empty for the default sheet.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tandor
