#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/text/sprite_sheets.h"

// The tags are <b>, <uppercase>, <size=N> and <color=name|#RRGGBB|#RRGGBBAA>, each of which lasts until its closing
// tag or the end of the text; <sprite=0>, <sprite name=X>, <sprite="SHEET" name="X"> and <sprite="SHEET" index=0>;
// and <lt>, which stands for "<". Anything else is ordinary text, and bytes that are not UTF-8 become U+FFFD.

namespace tandor {

/// A sprite tag's request.
struct SpriteTag {
    std::optional<std::string> sheet;
    SpriteKey key;
};

/// A stretch of text under one set of tags, or one sprite.
struct TextRun {
    std::string_view text;   ///< Part of the parsed text, unless it stands for an escape.
    std::size_t offset = 0;  ///< Where the run starts in the parsed text, in bytes.
    std::optional<SpriteTag> sprite;
    bool bold = false;
    bool uppercase = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Reads what a colour tag takes: a name, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view text);

std::vector<TextRun> ParseRichText(std::string_view text);

/// Makes a text, such as a player's name, show as it was written when it is placed in rich text.
std::string EscapeRichText(std::string_view text);

/// The characters that a rich text shows, without its tags and sprites.
std::string PlainText(std::string_view richText);

}  // namespace tandor
