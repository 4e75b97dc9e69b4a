#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/render/texture.h"

namespace tandor::ui {

/// Each kind of thing has a shader of its own, because a software renderer pays for every branch of a shared one.
enum class Shading : std::uint8_t { Flat, Shape, Picture, Glyph };

/// Positions are in pixels, and colours are premultiplied.
struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< For a shape, pixels from its centre.
    Vec4 color;
    Vec4 edgeColor;
    Vec4 form;     ///< Shape: half size less radius, radius, border. Glyph: sharpness and outline.
    Vec4 effects;  ///< Dissolve, grey, and one over the width of a shape's soft edge.
};

/// What two things must share to be drawn by one call.
struct BatchKey {
    Shading shading = Shading::Flat;
    bool dissolves = false;
    bool opaque = false;
    gfx::Texture texture;

    bool operator==(const BatchKey&) const = default;
};

/// The triangles of one frame, sorted into few draw calls: a piece joins the earliest batch of its kind that nothing
/// which it overlaps is drawn after.
class DrawList {
public:
    struct Batch {
        BatchKey key;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> pieces;
    };

    /// Adds a convex polygon to the piece in hand.
    void AddPolygon(std::span<const Vertex> corners);
    void EndPiece(const BatchKey& key);
    void Clear();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Batch& BatchFor(const BatchKey& key, Rect bounds);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<std::uint32_t> _pieceIndices;
    Rect _pieceBounds;
};

}  // namespace tandor::ui
