#include <array>

#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {
namespace {

/// In pixels. The shader eases over the edge, so one and a half look like one.
constexpr float SHARP_EDGE = 1.5f;

/// The plain middle of a shape goes to the flat shader from this size on, in square canvas units. Below it the
/// further draw call costs more than it saves.
constexpr float LARGE_AREA = 400 * 300;

}  // namespace

/// One rounded rectangle as the shader sees it: a fill, a rim around that, and an edge that fades over some pixels.
struct Painter::Band {
    Rect rect;
    float radius;
    Vec4 firstColor, lastColor;
    Axis shadeAxis;
    Vec4 rimColor;
    float rimPixels;
    float edgePixels;
};

void Painter::DrawShape(Rect rect, const ShapeStyle& style) {
    const float scale = _toPixels.Scale();
    if (!(rect.Size().x > 0 && rect.Size().y > 0 && scale > 0)) return;
    rect = Snapped(rect);
    const float radius = std::min({style.radius, rect.Size().x / 2, rect.Size().y / 2});

    if (style.glow.width > 0 && style.glow.color.a > 0) {
        // The glow is a rim that stops under the shape's edge, so that it never shows through the fill.
        const float fade = 2 * style.glow.width * scale;
        DrawBand({rect, radius, {}, {}, style.shadeAxis, Premultiplied(style.glow.color), 0.5f, fade});
    }

    const bool hasBorder = style.border.width > 0 && style.border.color.a > 0;
    const Vec4 first = Premultiplied(style.color);
    const Vec4 last = style.shade ? Premultiplied(*style.shade) : first;
    if (!hasBorder && first == Vec4{} && last == Vec4{}) return;

    const float rimPixels = hasBorder ? std::max(style.border.width * scale, 1.0f) : -SHARP_EDGE;
    const Vec4 border = Premultiplied(style.border.color);
    const Vec4 rimColor = border + first * (1 - border.a);
    const Band band{rect, radius, first, last, style.shadeAxis, rimColor, rimPixels, SHARP_EDGE};
    if (radius > 0 || hasBorder || !_toPixels.IsUpright()) return DrawBand(band);

    AddBandPart(band, rect);
    EndPiece(Shading::Flat);
}

void Painter::DrawBand(const Band& band) {
    const float scale = _toPixels.Scale();
    const Rect outer = band.rect.Grown(band.edgePixels / 2 / scale);
    const Rect middle = band.rect.Grown(-(band.radius * 0.3f + (std::max(band.rimPixels, 0.0f) + 2) / scale));
    const Vec2 middleSize = glm::max(middle.Size(), Vec2{});
    const bool isHollow = band.firstColor == Vec4{} && band.lastColor == Vec4{};

    if (middleSize.x * middleSize.y <= (isHollow ? 0 : LARGE_AREA)) {
        AddBandPart(band, outer);
        return EndPiece(Shading::Shape);
    }
    if (!isHollow) {
        AddBandPart(band, middle);
        EndPiece(Shading::Flat);
    }
    for (Rect side : {Rect{outer.min, {outer.max.x, middle.min.y}}, Rect{{outer.min.x, middle.max.y}, outer.max},
                      Rect{{outer.min.x, middle.min.y}, {middle.min.x, middle.max.y}},
                      Rect{{middle.max.x, middle.min.y}, {outer.max.x, middle.max.y}}}) {
        AddBandPart(band, side);
        EndPiece(Shading::Shape);
    }
}

void Painter::AddBandPart(const Band& band, Rect part) {
    const float scale = _toPixels.Scale();
    const Vec2 size = band.rect.Size();
    Vertex vertex = VertexOf(WHITE);
    vertex.edgeColor = band.rimColor;
    vertex.form = {(size / 2.0f - band.radius) * scale, band.radius * scale, band.rimPixels};
    vertex.effects.z = 1 / band.edgePixels;

    const auto corner = [&](float x, float y) {
        const float shade =
            band.shadeAxis == Axis::Vertical ? (band.rect.max.y - y) / size.y : (x - band.rect.min.x) / size.x;
        vertex.position = {x, y};
        vertex.uv = (vertex.position - band.rect.Center()) * scale;
        vertex.color = glm::mix(band.firstColor, band.lastColor, std::clamp(shade, 0.0f, 1.0f));
        return vertex;
    };
    std::array corners{corner(part.min.x, part.min.y), corner(part.max.x, part.min.y), corner(part.max.x, part.max.y),
                       corner(part.min.x, part.max.y)};
    AddPolygon(corners);
}

void Painter::DrawCircle(Vec2 center, float radius, ShapeStyle style) {
    style.radius = radius;
    DrawShape(Rect{center, center}.Grown(radius), style);
}

void Painter::DrawLine(Vec2 from, Vec2 to, Stroke stroke) {
    const float length = glm::distance(from, to);
    if (!(length > 0 && _toPixels.Scale() > 0)) return;

    const Vec2 along = (to - from) / length;
    const Vec4 color = Premultiplied(stroke.color);
    const float radius = stroke.width / 2;
    Transformed({along, {-along.y, along.x}, from}, [&] {
        DrawBand({Rect{{0, 0}, {length, 0}}.Grown(radius), radius, color, color, Axis::Vertical, color, 0, SHARP_EDGE});
    });
}

void Painter::DrawPath(std::span<const Vec2> points, Stroke stroke, bool closed) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], stroke);
    if (closed && points.size() > 2) DrawLine(points.back(), points.front(), stroke);
}

void Painter::DrawPolygon(Vec2 center, std::span<const Vec2> outline, Color color) {
    // It is drawn as the middle of an endless shape, to share a draw call with the lines around it.
    Vertex vertex = VertexOf(color);
    vertex.form = {0, 0, ROUND, 0};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        std::array corners{vertex, vertex, vertex};
        corners[0].position = center;
        corners[1].position = outline[i];
        corners[2].position = outline[(i + 1) % outline.size()];
        AddPolygon(corners);
    }
    EndPiece(Shading::Shape);
}

}  // namespace tandor::ui
