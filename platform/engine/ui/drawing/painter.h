#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/engine/ui/drawing/affine.h"
#include "platform/engine/ui/drawing/draw_list.h"
#include "platform/engine/ui/drawing/paint.h"
#include "platform/engine/ui/drawing/sprite.h"

namespace tandor {
class GlyphAtlas;
struct TextLayout;
struct TextQuad;
}  // namespace tandor

namespace tandor::ui {

/// What a widget draws with. Lengths are canvas units from the lower left corner of the widget's box; its place,
/// opacity, clipping and material are applied to everything.
class Painter {
public:
    /// How the next widget is to be drawn.
    struct State {
        Affine toCanvas;
        Rect clip;
        float alpha = 1;
        Material material;
        /// Replaces what lies behind, which is faster than blending.
        bool opaque = false;
    };

    Painter(DrawList& list, GlyphAtlas& glyphs, float pixelsPerUnit);

    void Begin(const State& state);

    void DrawShape(Rect rect, const ShapeStyle& style);
    void DrawCircle(Vec2 center, float radius, ShapeStyle style);
    /// Smooth, with round ends.
    void DrawLine(Vec2 from, Vec2 to, Stroke stroke);
    void DrawPath(std::span<const Vec2> points, Stroke stroke, bool closed = false);
    /// Fills an outline, all of whose points can be seen from `center`.
    void DrawPolygon(Vec2 center, std::span<const Vec2> outline, Color color);

    /// Shows the part `uv` of the sprite, which runs from 0 at its lower left corner to 1.
    void DrawSprite(Rect rect, const Sprite& sprite, Color tint = WHITE, Rect uv = {{0, 0}, {1, 1}}, float radius = 0);
    /// Stretches the middle of the sprite, and keeps `border` units along each edge at their own size.
    void DrawSliced(Rect rect, const Sprite& sprite, Color tint, float border);
    void DrawText(const TextLayout& text, Color color, Stroke outline = {});

    /// Runs `draw` with a further transform.
    void Transformed(const Affine& transform, const std::function<void()>& draw);
    /// Runs `draw`, and keeps what falls in the first `amount` of the rectangle.
    void Filled(Rect rect, FillFrom from, float amount, const std::function<void()>& draw);

private:
    /// Keeps the pixels p for which dot(p - point, normal) is not negative.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    struct Band;

    void DrawBand(const Band& band);
    void AddBandPart(const Band& band, Rect part);
    void AddGlyph(const TextQuad& quad, Color color, Stroke outline);
    void AddQuad(Rect rect, Rect uv, Vertex vertex);
    void AddPolygon(std::span<Vertex> corners);
    void EndPiece(Shading shading, gfx::Texture texture = {});

    void PushCut(Vec2 point, Vec2 along);
    Vertex VertexOf(Color color) const;
    Vec4 Premultiplied(Color color) const;
    Rect Snapped(Rect rect) const;
    Sprite::Raster RasterOf(const Sprite& sprite, Vec2 size) const;

    DrawList& _list;
    GlyphAtlas& _glyphs;
    float _pixelsPerUnit;
    State _state;
    Affine _toPixels;
    std::vector<Cut> _cuts;
    std::vector<Vertex> _uncut, _kept;
};

}  // namespace tandor::ui
