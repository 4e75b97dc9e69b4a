/*
 * Turns styled text into a row of measured cells, one per character or sprite, without placing
 * them on lines. MeasureCells splits the text into runs, and each run's style goes into a model
 * cell that CellLike or SpriteCell fills in. Kerning comes last, since it needs both neighbours,
 * even across runs. Quads are relative to a pen at the origin.
 */
#include "platform/engine/text/text_cells.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/rich_text.h"
#include "platform/engine/text/utf8.h"

namespace tandor {
namespace {

/// From this size up, in canvas units, the coarser distance fields would visibly round the corners.
constexpr float LARGE_GLYPH_SIZE = 56;

/// The side of an inline sprite, in ems.
constexpr float SPRITE_SIZE = 1.15f;

std::optional<TextQuad> GlyphQuad(FontFace face, Font::GlyphIndex index, float size, Vec2 pen) {
    const Font::Metrics& metrics = Font::Of(face).Measure(index);
    if (metrics.low == metrics.high) return std::nullopt;

    const Vec2 spread{GLYPH_SPREAD, GLYPH_SPREAD};
    // The rectangle reaches GLYPH_SPREAD ems past the ink on each side, just as the field in the
    // atlas does; at size 40 that is 5 units.
    return TextQuad{.rect = Rect::FromSize(pen + (metrics.low - spread) * size,
                                           (metrics.high - metrics.low + spread * 2.0f) * size),
                    .glyph = {face, size >= LARGE_GLYPH_SIZE, index},
                    .em = size};
}

TextCell SpriteCell(TextCell cell, const InlineSprite& sprite) {
    const float side = SPRITE_SIZE * cell.size;
    // Centres the square on the height of the capitals: at size 100 with capitals of 0.7 ems, the
    // side is 115 and the bottom lies at -22.5.
    const float bottom = (Font::Of(cell.face).CapitalHeight() * cell.size - side) / 2;
    const Rect box = Rect::FromSize(Vec2{0, bottom}, Vec2{side, side});
    const bool isPicture = !sprite.picture.empty();

    cell.advance = side;
    cell.quad = isPicture ? TextQuad{.rect = box, .picture = sprite.picture} : LayOutIcon(sprite.icon, box);
    // White leaves a picture's own colours unchanged, while an icon without a colour follows the
    // text.
    if (cell.quad) cell.quad->color = sprite.color || isPicture ? sprite.color.value_or(WHITE) : cell.color;
    return cell;
}

/// A cell with nothing in it yet, in the face, size and colour of a run.
TextCell ModelCell(const TextRun& run, const TextStyle& style) {
    return {.offset = run.offset,
            .face = run.bold && style.font == FontFace::Regular ? FontFace::Bold : style.font,
            .size = run.size.value_or(style.size),
            .color = run.color};
}

void AddCharacters(std::vector<TextCell>& cells, const TextRun& run, const TextStyle& style) {
    TextCell model = ModelCell(run, style);
    for (std::size_t offset = 0; offset < run.text.size();) {
        // Set before ReadUtf8 moves the offset past the character.
        model.offset = run.offset + offset;
        const char32_t character = ReadUtf8(run.text, offset);
        cells.push_back(CellLike(model, run.uppercase || style.uppercase ? ToCapital(character) : character));
    }
}

void Kern(std::vector<TextCell>& cells, float letterSpacing) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const TextCell& left = cells[i - 1];
        TextCell& cell = cells[i];
        // Sprites have character 0, so they and blanks get letter spacing but no kerning from the
        // font.
        const bool isPair = left.character > ' ' && cell.character > ' ' && left.face == cell.face;
        const float kerning = isPair ? Font::Of(cell.face).Kerning(left.character, cell.character) : 0;
        // The smaller size counts: -0.05 ems of kerning and 0.02 of spacing between sizes 40 and
        // 20 give -0.6.
        cell.kerning = (kerning + letterSpacing) * std::min(left.size, cell.size);
    }
}

}  // namespace

std::vector<TextCell> MeasureCells(std::string_view text, const TextStyle& style) {
    std::vector<TextCell> cells;
    cells.reserve(text.size());
    for (const TextRun& run : style.richText ? ParseRichText(text) : std::vector{TextRun{.text = text}}) {
        if (!run.sprite) {
            AddCharacters(cells, run, style);
        } else if (const auto sprite = FindSprite(run.sprite->sheet.value_or(style.spriteSheet), run.sprite->key)) {
            cells.push_back(SpriteCell(ModelCell(run, style), *sprite));
        }
    }
    Kern(cells, style.letterSpacing);
    return cells;
}

TextCell CellLike(const TextCell& model, char32_t character) {
    TextCell cell{.character = character == '\t' ? ' ' : character,
                  .offset = model.offset,
                  .face = model.face,
                  .size = model.size,
                  .color = model.color};
    // Control characters such as a line break keep their cell, but with no width and no quad.
    if (cell.character < ' ') return cell;

    Font& font = Font::Of(cell.face);
    const Font::GlyphIndex glyph = font.GlyphFor(cell.character);
    cell.advance = font.Measure(glyph).advance * cell.size;
    cell.quad = GlyphQuad(cell.face, glyph, cell.size, {0, 0});
    if (cell.quad) cell.quad->color = cell.color;
    return cell;
}

std::optional<TextQuad> LayOutIcon(std::string_view name, Rect box) {
    Font& font = Font::Of(FontFace::Icons);
    const auto glyph = font.GlyphNamed(name);
    if (!glyph) return std::nullopt;

    const float size = std::min(box.Size().x, box.Size().y);
    const Vec2 middle{font.Measure(*glyph).advance / 2, font.Middle()};
    // Puts the icon's middle on the centre of the box. In a box of 20 by 30 from the origin, an
    // icon 1 em wide with its middle at 0.4 ems has size 20 and its pen at (0, 7).
    return GlyphQuad(FontFace::Icons, *glyph, size, box.Center() - middle * size);
}

}  // namespace tandor
