/*
 * Turns polygons in a widget's own units into clipped vertices in pixels for the draw list. Begin
 * must come first for each widget: it sets the transform and starts the cuts with the four sides
 * of the clip, and Transformed and Filled alter these while their callback runs. AddPolygon
 * transforms the corners and trims them by each cut in turn, and EndPiece then files what was
 * added under a key taken from the current state.
 */
#include "platform/engine/ui/drawing/painter.h"

#include <array>

namespace tandor::ui {
namespace {

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Leaves the edge colour, form and effects as they are in `from`, since the shader reads them
// flat.
Vertex Between(Vertex from, const Vertex& to, float t) {
    from.position = glm::mix(from.position, to.position, t);
    from.uv = glm::mix(from.uv, to.uv, t);
    from.color = glm::mix(from.color, to.color, t);
    return from;
}

}  // namespace

Painter::Painter(DrawList& list, GlyphAtlas& glyphs, float pixelsPerUnit)
    : _list(list), _glyphs(glyphs), _pixelsPerUnit(pixelsPerUnit) {}

void Painter::Begin(const State& state) {
    _state = state;
    _toPixels = Affine::Scaling(Vec2{_pixelsPerUnit}) * state.toCanvas;

    // Clipping the triangles themselves, rather than with a scissor, lets clipped widgets share draw calls.
    const Vec2 low = state.clip.min * _pixelsPerUnit;
    const Vec2 high = state.clip.max * _pixelsPerUnit;
    // The normals point inwards: right and up from the low corner, left and down from the high
    // one.
    _cuts = {{low, {1, 0}}, {low, {0, 1}}, {high, {-1, 0}}, {high, {0, -1}}};
}

void Painter::Transformed(const Affine& transform, const std::function<void()>& draw) {
    const Affine outer = _toPixels;
    // The new transform applies first, within the outer one.
    _toPixels = outer * transform;
    draw();
    _toPixels = outer;
}

void Painter::Filled(Rect rect, FillFrom from, float amount, const std::function<void()>& draw) {
    if (amount >= 1) return draw();
    // Written this way round, the test also turns away an amount that is not a number.
    if (!(amount > 0)) return;

    const std::size_t outerCuts = _cuts.size();
    const auto drawAndUncut = [&] {
        draw();
        // Drops just the cuts added here, so that calls can be nested.
        _cuts.resize(outerCuts);
    };
    // Two cuts through the centre keep the overlap of two half planes, which cannot exceed half a
    // turn. From 0 to 0.25 they keep the right and the upper half, from twelve to three o'clock.
    const auto drawSector = [&](float firstTurn, float lastTurn) {
        PushCut(rect.Center(), Affine::Turning(-360 * firstTurn)({0, -1}));
        PushCut(rect.Center(), Affine::Turning(-360 * lastTurn)({0, 1}));
        drawAndUncut();
    };

    const Vec2 filled = rect.Size() * amount;
    switch (from) {
        case FillFrom::Left: PushCut(rect.min + filled, {0, 1}); break;
        case FillFrom::Right: PushCut(rect.max - filled, {0, -1}); break;
        case FillFrom::Bottom: PushCut(rect.min + filled, {-1, 0}); break;
        case FillFrom::Top: PushCut(rect.max - filled, {1, 0}); break;
        case FillFrom::Clockwise:
            // An amount of 0.75 is drawn as 0.5 to 0.75 and then 0 to 0.5, so `draw` runs twice
            // and has to bear that.
            if (amount > 0.5f) drawSector(0.5f, amount);
            return drawSector(0, std::min(amount, 0.5f));
    }
    drawAndUncut();
}

/// Keeps what lies to the left of the line.
void Painter::PushCut(Vec2 point, Vec2 along) {
    // Mirroring swaps left and right, so the normal is flipped to keep the same side.
    const float mirrored = _toPixels.AreaFactor() < 0 ? -1 : 1;
    _cuts.push_back({_toPixels(point), LeftOf(_toPixels.Direction(along)) * mirrored});
}

void Painter::AddQuad(Rect rect, Rect uv, Vertex vertex) {
    std::array<Vertex, 4> corners;
    constexpr std::array<Vec2, 4> UNIT_SQUARE{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertex.position = glm::mix(rect.min, rect.max, UNIT_SQUARE[i]);
        vertex.uv = glm::mix(uv.min, uv.max, UNIT_SQUARE[i]);
        corners[i] = vertex;
    }
    AddPolygon(corners);
}

void Painter::AddPolygon(std::span<Vertex> corners) {
    // Overwrites the caller's corners, which are in pixels from here on.
    for (Vertex& corner : corners) corner.position = _toPixels(corner.position);

    for (const Cut& cut : _cuts) {
        const auto depth = [&](const Vertex& corner) {
            return (corner.position.x - cut.point.x) * cut.normal.x + (corner.position.y - cut.point.y) * cut.normal.y;
        };
        if (std::all_of(corners.begin(), corners.end(), [&](const Vertex& corner) { return depth(corner) >= 0; }))
            continue;

        // Copied first, because after an earlier cut `corners` refers to `_kept`, which is cleared
        // next.
        _uncut.assign(corners.begin(), corners.end());
        _kept.clear();
        for (std::size_t i = 0; i < _uncut.size(); ++i) {
            const Vertex& from = _uncut[i];
            const Vertex& to = _uncut[(i + 1) % _uncut.size()];
            if (depth(from) >= 0) _kept.push_back(from);
            // Adds the point where a side crosses the line. Depths of 3 and -1 give 3 / 4 of the
            // way; as the signs differ, the divisor is not zero.
            if ((depth(from) >= 0) != (depth(to) >= 0))
                _kept.push_back(Between(from, to, depth(from) / (depth(from) - depth(to))));
        }
        corners = _kept;
    }
    // May be empty if everything was cut away; the draw list ignores fewer than three corners.
    _list.AddPolygon(corners);
}

void Painter::EndPiece(Shading shading, gfx::Texture texture) {
    _list.EndPiece({shading, _state.material.dissolve > 0, _state.opaque, std::move(texture)});
}

Vertex Painter::VertexOf(Color color) const {
    return {.color = Premultiplied(color), .effects = {_state.material.dissolve, _state.material.grey, 1, 0}};
}

Vec4 Painter::Premultiplied(Color color) const {
    const Vec3 full{color.r, color.g, color.b};
    const Vec3 grey = glm::dot(full, Vec3{0.3f, 0.59f, 0.11f}) * Vec3{0.5f, 0.5f, 0.62f} + Vec3{0.07f, 0.07f, 0.13f};
    const float alpha = std::clamp(color.a * _state.alpha, 0.0f, 1.0f);
    // With an alpha of zero, premultiplied blending adds the colour and takes nothing from what
    // lies behind.
    return {glm::mix(full, grey, _state.material.grey) * alpha, _state.material.additive ? 0 : alpha};
}

/// Moves the edges onto whole pixels, so that thin borders are equally crisp all round. What is being turned or
/// scaled is left alone, or it would shiver.
Rect Painter::Snapped(Rect rect) const {
    if (_toPixels.xAxis != Vec2{_pixelsPerUnit, 0} || _toPixels.yAxis != Vec2{0, _pixelsPerUnit}) return rect;

    const Vec2 low = glm::round(_toPixels(rect.min));
    Vec2 size = glm::max(glm::round(_toPixels(rect.max)) - low, Vec2{1});
    // Keeps squares square, as rounding can differ by side: 10.4 pixels from 0 gives 10, but from
    // 0.3 gives 11, so both become 11.
    if (std::abs(rect.Size().x - rect.Size().y) < 0.01f) size = Vec2{std::max(size.x, size.y)};
    // Back to the widget's units, because AddPolygon applies the transform again.
    const Vec2 min = (low - _toPixels.origin) / _pixelsPerUnit;
    return {min, min + size / _pixelsPerUnit};
}

}  // namespace tandor::ui
