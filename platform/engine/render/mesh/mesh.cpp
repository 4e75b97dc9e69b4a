/*
 * Keeps vertices and triangles behind a shared handle, with what is worked out from them. The
 * constructor checks the indices and measures the bounds at once, while the hull and the upload
 * wait for the first call that needs them. Copies share one Data, so they share that work too. An
 * empty handle reads as a mesh without triangles.
 */
#include "platform/engine/render/mesh/mesh.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/engine/render/gl/geometry.h"

namespace tandor::gfx {
namespace {

// The centre is the middle of the bounding box, so the sphere holds everything but need not be the
// tightest.
Bounds Measure(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};

    Vec3 low = vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The normal's length is added because beams and flares reach that far from their vertices.
    Bounds bounds{(low + high) / 2.f};
    for (const Vertex& vertex : vertices) {
        bounds.radius =
            std::max(bounds.radius, glm::distance(vertex.position, bounds.centre) + glm::length(vertex.normal));
    }
    return bounds;
}

std::vector<Vertex> JoinNormals(std::vector<Vertex> vertices) {
    auto place = [](const Vertex& vertex) {
        // Positions that round to the same thousandth count as one place: 0.1231 and 0.1234 both
        // give 123. The bone is part of the key because positions on different bones are in
        // different spaces.
        const Vec3 cell = glm::round(vertex.position * 1000.f);
        return std::tuple(vertex.bone, cell.x, cell.y, cell.z);
    };
    std::map<decltype(place({})), Vec3> sums;
    for (const Vertex& vertex : vertices) sums.try_emplace(place(vertex), 0.f).first->second += vertex.normal;
    for (Vertex& vertex : vertices) {
        // Where opposite normals cancel out there is no direction to share, and each vertex keeps
        // its own.
        if (const Vec3 sum = sums[place(vertex)]; glm::length(sum) > 1e-4f) vertex.normal = glm::normalize(sum);
    }
    return vertices;
}

}  // namespace

struct Mesh::Data {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Members are initialised in order, so this has to stay below the vertices it measures.
    Bounds bounds = Measure(vertices);
    Mesh hull;
    // The last attribute reads glow, accent and bone as three bytes in a row, so these have to
    // stay neighbours in Vertex.
    gl::Geometry geometry{sizeof(Vertex),
                          {{3, offsetof(Vertex, position)},
                           {3, offsetof(Vertex, normal)},
                           {2, offsetof(Vertex, uv)},
                           {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                           {3, offsetof(Vertex, glow), GL_UNSIGNED_BYTE}}};
};

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("A triangle names a vertex that the mesh lacks.");
    }
    _data = std::make_shared<Data>(std::move(vertices), std::move(indices));
}

const Mesh::Data& Mesh::Get() const {
    static const Data NOTHING{};
    return _data ? *_data : NOTHING;
}

const std::vector<Vertex>& Mesh::Vertices() const {
    return Get().vertices;
}
const std::vector<std::uint32_t>& Mesh::Indices() const {
    return Get().indices;
}
Bounds Mesh::Extent() const {
    return Get().bounds;
}

const Mesh& Mesh::Hull() const {
    if (_data && !_data->hull) _data->hull = Mesh(JoinNormals(Vertices()), Indices());
    return Get().hull;
}

void Mesh::Draw(int instances) const {
    if (!_data) return;
    // This turns false again when the GL context is replaced, and the vertices kept in memory are
    // then uploaded anew.
    if (!_data->geometry.IsUploaded())
        _data->geometry.Upload(std::as_bytes(std::span(Vertices())), Indices(), GL_STATIC_DRAW);
    _data->geometry.Draw(0, Indices().size(), instances);
}

}  // namespace tandor::gfx
