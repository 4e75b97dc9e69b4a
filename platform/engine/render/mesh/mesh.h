#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/render/picture.h"

namespace tandor::gfx {

namespace gl {
class Geometry;
}

/// A corner of a triangle.
struct Vertex {
    Vec3 position{};
    /// In beams it is the direction of the beam, and in beams and flares its length is the radius.
    Vec3 normal{};
    Vec2 uv{};
    Rgba color{255, 255, 255, 255};
    /// From 0, lit like any surface, to 255, shining in its own colour.
    std::uint8_t glow = 0;
    /// At 255 the colour is multiplied by the material's "_Accent".
    std::uint8_t accent = 0;
    /// The one bone that carries the vertex, whose space its position is in.
    std::uint8_t bone = 0;
};

/// A sphere around something.
struct Bounds {
    Vec3 centre{};
    float radius = 0;
};

/// A shared handle to triangles that never change. Their fronts wind clockwise.
class Mesh {
public:
    static constexpr int MAX_BONES = 48;

    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Mesh&) const = default;

    const std::vector<Vertex>& Vertices() const;
    const std::vector<std::uint32_t>& Indices() const;
    Bounds Extent() const;

    /// The same shape with its normals joined across edges, so that it can swell without cracks.
    const Mesh& Hull() const;

    /// For drawing code: it needs a GL context.
    void Draw(int instances) const;

private:
    struct Data;
    const Data& Get() const;

    std::shared_ptr<Data> _data;
};

}  // namespace tandor::gfx
