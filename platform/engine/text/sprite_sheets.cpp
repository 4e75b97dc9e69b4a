/*
 * Keeps named lists of inline sprites and looks them up by place or by name. AddSprites appends,
 * so places already given out in a sheet stay valid. FindSprite tries the requested sheet first
 * and falls back to other sources for names alone.
 */
#include "platform/engine/text/sprite_sheets.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/base/run_local.h"
#include "platform/engine/text/font.h"

namespace tandor {
namespace {

RunLocal<std::map<std::string, std::vector<InlineSprite>, std::less<>>> sheets;

std::optional<InlineSprite> FindInSheet(std::string_view sheet, const SpriteKey& key) {
    const auto entry = sheets->find(sheet);
    if (entry == sheets->end()) return std::nullopt;

    const std::vector<InlineSprite>& sprites = entry->second;
    const auto* name = std::get_if<std::string>(&key);
    // A name that is not found gives the size of the list, so the bounds check below covers both
    // kinds of key.
    const std::size_t index =
        name ? std::ranges::find(sprites, *name, &InlineSprite::name) - sprites.begin() : std::get<std::size_t>(key);
    return index < sprites.size() ? std::optional(sprites[index]) : std::nullopt;
}

}  // namespace

void AddSprites(std::string_view sheet, std::vector<InlineSprite> sprites) {
    std::ranges::move(sprites, std::back_inserter((*sheets)[std::string(sheet)]));
}

std::optional<InlineSprite> FindSprite(std::string_view sheet, const SpriteKey& key) {
    if (auto sprite = FindInSheet(sheet, key)) return sprite;

    const auto* name = std::get_if<std::string>(&key);
    // A place means something only within its own sheet.
    if (!name) return std::nullopt;
    if (auto sprite = FindInSheet(DEFAULT_SPRITE_SHEET, key)) return sprite;
    if (!Font::Of(FontFace::Icons).GlyphNamed(*name)) return std::nullopt;
    return InlineSprite{.name = *name, .icon = *name};
}

}  // namespace tandor
