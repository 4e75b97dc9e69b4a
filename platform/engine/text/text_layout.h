#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/text/glyph.h"
#include "platform/engine/text/text_style.h"

namespace tandor {

/// One rectangle of a text: a glyph to look up in a GlyphAtlas, or an inline picture.
struct TextQuad {
    Rect rect;
    Glyph glyph;
    float em = 0;                ///< The glyph's font size, in the units of `rect`.
    std::optional<Color> color;  ///< Set by a tag or a sprite.
    std::string picture;         ///< The asset to draw in place of a glyph, if not empty.

    /// The colour to draw with in a text of the given colour, whose opacity always applies.
    Color ColorIn(Color textColor) const;
};

/// A place between two characters.
struct TextCaret {
    std::size_t offset = 0;  ///< Bytes into the text.
    Vec2 center{};
    float height = 0;
};

/// A text set in a box. The origin is the box's lower left corner, and y points up.
struct TextLayout {
    std::vector<TextQuad> quads;
    std::vector<TextCaret> carets;  ///< One before each character and one after the last; never empty.
    Vec2 size{};                    ///< Of the lines themselves.
    int lineCount = 0;
    bool truncated = false;

    /// The last caret at or before a byte offset.
    const TextCaret& CaretAt(std::size_t offset) const;
    const TextCaret& CaretNearest(Vec2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

/// The box that the text needs at its full size, wrapped to `maxWidth` if its style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style,
                 float maxWidth = std::numeric_limits<float>::infinity());

/// An icon of the icon font, such as "rocket", as large as fits the box; none if the font has no such name.
std::optional<TextQuad> LayOutIcon(std::string_view name, Rect box);

}  // namespace tandor
