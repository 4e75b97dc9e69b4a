/*
 * Packs glyph distance fields into one square picture, drawing each when it is first asked for.
 * Find answers from _glyphs or calls Add, which draws the field, gets room from Reserve and widens
 * the band of changed rows that TakeChangedRows hands over and resets. When no shelf fits, Reserve
 * forgets all glyphs, so rectangles returned earlier may then point at other shapes.
 */
#include "platform/engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/text/distance_field.h"
#include "platform/engine/text/font.h"

namespace tandor {
namespace {

constexpr float SMALL_TEXELS_PER_EM = 48;
constexpr float LARGE_TEXELS_PER_EM = 128;

/// Shelves come in heights that are multiples of this, in texels.
constexpr int SHELF_STEP = 8;

}  // namespace

Rect GlyphAtlas::Find(Glyph glyph) {
    if (const auto known = _glyphs.find(glyph); known != _glyphs.end()) return known->second;
    const Rect coordinates = Add(glyph);
    // Stored only after Add has returned, because Reserve may clear the map on the way.
    return _glyphs[glyph] = coordinates;
}

std::optional<GlyphAtlas::Rows> GlyphAtlas::TakeChangedRows() {
    // SIZE and 0 make an empty band, which the min and max in Add can widen from either side.
    const int first = std::exchange(_firstChangedRow, SIZE);
    const int end = std::exchange(_endOfChangedRows, 0);
    return first < end ? std::optional(Rows{first, end - first}) : std::nullopt;
}

Rect GlyphAtlas::Add(Glyph glyph) {
    Font& font = Font::Of(glyph.face);
    const Font::Metrics& metrics = font.Measure(glyph.index);
    const float scale = glyph.large ? LARGE_TEXELS_PER_EM : SMALL_TEXELS_PER_EM;
    const Vec2 spread{GLYPH_SPREAD, GLYPH_SPREAD};
    const Vec2 size = (metrics.high - metrics.low + spread * 2.0f) * scale;

    // The margin keeps bilinear samples at the quad's edge away from the neighbouring glyphs.
    const Vec2 margin{1, 1};
    // Ink of 0.5 by 0.7 ems at 48 texels per em gives 36 by 45.6, and with the margins 38 by 48
    // texels.
    const int width = static_cast<int>(std::ceil(size.x + 2 * margin.x));
    const int height = static_cast<int>(std::ceil(size.y + 2 * margin.y));

    std::vector<Font::Edge> edges = font.Outline(glyph.index);
    const auto toTexels = [&](Vec2 point) { return (point - metrics.low + spread) * scale + margin; };
    for (Font::Edge& edge : edges) edge = {toTexels(edge.from), toTexels(edge.to)};
    const std::vector<std::uint8_t> field = DrawDistanceField(edges, width, height, GLYPH_SPREAD * scale);

    const Place place = Reserve(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(&field[row * width], width, &_pixels[(place.y + row) * SIZE + place.x]);
    }
    _firstChangedRow = std::min(_firstChangedRow, place.y);
    _endOfChangedRows = std::max(_endOfChangedRows, place.y + height);

    // The coordinates leave out the margin, so they cover the same area as the quad: the ink plus
    // its spread.
    const Vec2 corner = Vec2{static_cast<float>(place.x), static_cast<float>(place.y)} + margin;
    return Rect::FromSize(corner / float{SIZE}, size / float{SIZE});
}

GlyphAtlas::Place GlyphAtlas::Reserve(int width, int height) {
    // Rounds up to a whole step, so 41 to 48 all become 48 and share shelves.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.free.x + width <= SIZE; });
    if (shelf == _shelves.end()) {
        // Shelves are stacked in the order they were added, so the last one ends where the free
        // rows begin.
        int top = _shelves.empty() ? 0 : _shelves.back().free.y + _shelves.back().height;
        if (top + shelfHeight > SIZE) {
            _shelves.clear();
            _glyphs.clear();
            top = 0;
        }
        shelf = _shelves.insert(_shelves.end(), Shelf{{0, top}, shelfHeight});
    }
    return {std::exchange(shelf->free.x, shelf->free.x + width), shelf->free.y};
}

}  // namespace tandor
