#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/math.h"

namespace tandor {

/// A small picture that rich text shows among its letters.
struct InlineSprite {
    std::string name;
    std::string icon;            ///< A name in the icon font, or else
    std::string picture;         ///< the path of a square picture asset.
    std::optional<Color> color;  ///< Without one, an icon takes the colour of the text and a picture keeps its own.
};

/// A sprite's place in its sheet, or its name.
using SpriteKey = std::variant<std::size_t, std::string>;

/// The sheet of texts that choose no other.
inline constexpr std::string_view DEFAULT_SPRITE_SHEET = "";

/// Appends sprites to a sheet, which is created if it is new.
void AddSprites(std::string_view sheet, std::vector<InlineSprite> sprites);

/// A name that the sheet lacks is looked for in the default sheet, and then in the icon font.
std::optional<InlineSprite> FindSprite(std::string_view sheet, const SpriteKey& key);

}  // namespace tandor
