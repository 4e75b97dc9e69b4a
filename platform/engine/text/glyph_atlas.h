#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/text/glyph.h"

namespace tandor {

/// The distance fields of the glyphs drawn so far, as one single-channel picture. Its owner is the renderer, so
/// a run that only measures text never fills one.
///
/// Sample it bilinearly and without mipmaps. 0.5 lies on the outline; 0 is GLYPH_SPREAD ems outside it and 1 as
/// far inside. At any scale:
///
///     float d = texture(atlas, uv).r;
///     float pixel = max(length(vec2(dFdx(d), dFdy(d))), 1e-4);
///     float coverage = clamp((d - 0.5) / pixel + 0.5, 0.0, 1.0);
///
/// Cheaper and steadier on small text: pixel = 0.5 / (GLYPH_SPREAD * quad.em * pixelsPerUnit), worked out per quad.
/// An outline or glow w ems wide is the same with 0.5 - 0.5 * w / GLYPH_SPREAD in place of the first 0.5.
class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;  ///< Texels each way.

    /// A band of whole rows of texels.
    struct Rows {
        int first = 0;
        int count = 0;
    };

    /// The texture coordinates for the lower left and upper right corners of the glyph's quad; v is 0 at the first
    /// row of Pixels(). Draws the glyph if it is new. A full atlas starts afresh, so ask again every frame.
    Rect Find(Glyph glyph);

    /// The rows to upload before drawing: those that changed since the last call.
    std::optional<Rows> TakeChangedRows();

    std::span<const std::uint8_t> Pixels() const { return _pixels; }

private:
    struct Place {
        int x = 0;
        int y = 0;
    };

    /// A band that is filled from left to right with glyphs of about one height.
    struct Shelf {
        Place free;
        int height = 0;
    };

    Rect Add(Glyph glyph);
    Place Reserve(int width, int height);

    std::vector<std::uint8_t> _pixels = std::vector<std::uint8_t>(SIZE * SIZE);
    std::map<Glyph, Rect> _glyphs;
    std::vector<Shelf> _shelves;
    int _firstChangedRow = SIZE;
    int _endOfChangedRows = 0;
};

}  // namespace tandor
