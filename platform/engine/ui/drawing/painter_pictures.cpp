/*
 * Turns sprites, nine-part frames and text into textured quads and polygons. The Draw methods add
 * their vertices first and then call EndPiece, which names the shading and texture for what was
 * just added. Icons and letters both go through AddGlyph and the glyph atlas, while other pictures
 * get their pixels through RasterOf.
 */
#include <array>

#include "platform/engine/text/glyph_atlas.h"
#include "platform/engine/text/text_layout.h"
#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {
namespace {

/// The part of `whole` that `part` names, from 0 to 1 each way.
Rect PartOf(Rect whole, Rect part) {
    return {glm::mix(whole.min, whole.max, part.min), glm::mix(whole.min, whole.max, part.max)};
}

// Turns through 90 degrees at each corner in order, which gives 44 points around the rectangle.
// The radius is held to half the shorter side, since a larger one would turn `inner` inside out.
std::vector<Vec2> RoundedOutline(Rect rect, float radius) {
    constexpr int STEPS_PER_CORNER = 10;
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    const Rect inner = rect.Grown(-radius);
    const std::array centers{inner.max, Vec2{inner.min.x, inner.max.y}, inner.min, Vec2{inner.max.x, inner.min.y}};

    std::vector<Vec2> outline;
    for (std::size_t corner = 0; corner < centers.size(); ++corner) {
        for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
            outline.push_back(centers[corner] +
                              Affine::Turning(90.0f * corner + 90.0f * step / STEPS_PER_CORNER)({radius, 0}));
        }
    }
    return outline;
}

}  // namespace

void Painter::DrawSprite(Rect rect, const Sprite& sprite, Color tint, Rect uv, float radius) {
    if (sprite.IsIcon()) {
        if (const auto icon = LayOutIcon(sprite.Name(), rect)) AddGlyph(*icon, tint, {});
        return EndPiece(Shading::Glyph);
    }

    // Beyond its edges a sprite is blank, whatever its neighbours in the atlas are.
    const Rect shown{glm::clamp(uv.min, 0.0f, 1.0f), glm::clamp(uv.max, 0.0f, 1.0f)};
    // An empty range has to stop here, before the divisions by `uv.Size()`. The `abs` lets a
    // mirrored range through, whose min lies beyond its max.
    const Vec2 shownSize = glm::abs(shown.Size()) * rect.Size();
    if (!(shownSize.x > 0 && shownSize.y > 0)) return;
    // Asks for the size of the whole picture: a range from 0 to 0.5 in a rect 100 wide needs a
    // picture 200 wide.
    const Sprite::Raster raster = RasterOf(sprite, rect.Size() / glm::abs(uv.Size()));
    if (!raster.texture) return;
    // A range from -0.5 to 1.5 leaves the middle of the rect, from 0.25 to 0.75. This reads the
    // caller's `uv`, so it must come before the next line replaces it.
    rect = Snapped(PartOf(rect, {(shown.min - uv.min) / uv.Size(), (shown.max - uv.min) / uv.Size()}));
    uv = PartOf(raster.uv, shown);

    Vertex vertex = VertexOf(tint);
    if (radius > 0) {
        std::vector<Vertex> corners;
        for (Vec2 point : RoundedOutline(rect, radius)) {
            vertex.position = point;
            vertex.uv = glm::mix(uv.min, uv.max, (point - rect.min) / rect.Size());
            corners.push_back(vertex);
        }
        AddPolygon(corners);
    } else {
        AddQuad(rect, uv, vertex);
    }
    EndPiece(Shading::Picture, raster.texture);
}

void Painter::DrawSliced(Rect rect, const Sprite& sprite, Color tint, float border) {
    const Sprite::Raster raster = RasterOf(sprite, sprite.Size());
    if (!raster.texture) return;

    rect = Snapped(rect);
    // A border of 12 cuts a sprite 48 wide at 0, 0.25, 0.75 and 1, and a rect 200 wide at 0, 12,
    // 188 and 200. In a rect narrower than two borders the corners are squeezed.
    const Vec2 edge = glm::min(Vec2{border}, rect.Size() / 2.0f);
    const Vec2 uvEdge = border / sprite.Size();
    const std::array stops{rect.min, rect.min + edge, rect.max - edge, rect.max};
    const std::array uvStops{Vec2{0}, uvEdge, 1.0f - uvEdge, Vec2{1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            AddQuad(cell(stops), PartOf(raster.uv, cell(uvStops)), VertexOf(tint));
        }
    }
    EndPiece(Shading::Picture, raster.texture);
}

void Painter::DrawText(const TextLayout& text, Color color, Stroke outline) {
    const auto drawGlyphs = [&](Stroke stroke) {
        for (const TextQuad& quad : text.quads) {
            if (quad.picture.empty()) AddGlyph(quad, quad.ColorIn(color), stroke);
        }
    };

    // A letter's outline reaches over its neighbour, so the letters are drawn once more on top.
    outline.color.a *= color.a;
    if (outline.width > 0) drawGlyphs(outline);
    drawGlyphs({});
    EndPiece(Shading::Glyph);

    for (const TextQuad& quad : text.quads) {
        if (!quad.picture.empty()) DrawSprite(quad.rect, Sprite::Load(quad.picture), quad.ColorIn(color));
    }
}

void Painter::AddGlyph(const TextQuad& quad, Color color, Stroke outline) {
    constexpr float WIDEST_OUTLINE = 0.42f;  // Of the 0.5 that the distance field reaches.
    const float unitsPerDistance = 2 * GLYPH_SPREAD * quad.em;
    Vertex vertex = VertexOf(outline.width > 0 ? outline.color : color);
    vertex.form.x = unitsPerDistance * _toPixels.Scale();
    // An outline lowers the threshold from the letter's own edge at 0.5: at 8 units per distance,
    // a width of 2 gives 0.25, and a width of 4 is capped and gives 0.08.
    vertex.form.y = 0.5f - std::min(outline.width / unitsPerDistance, WIDEST_OUTLINE);
    AddQuad(quad.rect, _glyphs.Find(quad.glyph), vertex);
}

/// Ignores the scaling of a press or a pop, which would ask for a new raster on every frame.
Sprite::Raster Painter::RasterOf(const Sprite& sprite, Vec2 size) const {
    // A zoom of 1.2 rounds to the plain size, and 1.6 to twice that.
    const float zoom = _toPixels.Scale() / _pixelsPerUnit;
    return sprite.RasterFor(size * _pixelsPerUnit * std::max(1.0f, std::round(zoom)));
}

}  // namespace tandor::ui
