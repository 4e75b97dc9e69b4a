/*
 * Builds meshes from simple shapes, each added with the builder's current pose, scale, paint, bone
 * and mirroring. A shape first appends vertices and triangles in its own space, through Face and
 * Loft for flat facets or Stitch for grids with shared vertices. Place then paints and moves only
 * what was added since its last call, so a shape has to end with it. Build hands over the result
 * and leaves the builder empty.
 */
#include "platform/engine/render/mesh/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/engine/render/mesh/polygon.h"

namespace tandor::gfx {
namespace {

constexpr float FULL_TURN = 2 * PI;
constexpr int MOST_FACETED_SIDES = 8;

// A zero vector stays zero, where normalising it would give NaN.
Vec3 Unit(Vec3 vector) {
    return glm::length(vector) > 1e-9f ? glm::normalize(vector) : Vec3(0);
}

/// Turns a point of a profile (radius, height) around y, clockwise as seen from above.
Vec3 Revolve(Vec2 point, int side, int sides) {
    // The half step turns flat sides to the axes: with 4 sides the first corner is at 45 degrees.
    // The remainder makes side == sides land exactly on side 0, which leaves no gap at the seam.
    const float angle = FULL_TURN * (side % sides + 0.5f) / sides;
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

/// A level rectangle with its corners cut off, clockwise as seen from above.
std::vector<Vec3> CutRectangle(Vec2 half, float cut, float y) {
    const Vec2 outer = glm::max(half, 0.f), inner = glm::max(half - cut, 0.f);
    // There are eight points even when the cut is 0 and they coincide in pairs, since Loft joins
    // loops corner by corner; Face drops the doubles.
    return {{inner.x, y, outer.y},   {outer.x, y, inner.y},   {outer.x, y, -inner.y}, {inner.x, y, -outer.y},
            {-inner.x, y, -outer.y}, {-outer.x, y, -inner.y}, {-outer.x, y, inner.y}, {-inner.x, y, outer.y}};
}

std::vector<Vec3> AtDepth(const Polygon& polygon, float z) {
    std::vector<Vec3> loop;
    for (Vec2 point : polygon) loop.emplace_back(point, z);
    return loop;
}

}  // namespace

void MeshBuilder::Box(Vec3 size, float bevel, Vec2 taper) {
    const float top = size.y / 2;
    bevel = std::min(bevel, top);
    auto slice = [&](float y, float inset) {
        // The taper goes from none at the bottom to full at the top. A box without height would
        // divide by zero, so it takes the bottom's size.
        const Vec2 half = Vec2(size.x, size.z) / 2.f * glm::mix(Vec2(1), taper, top > 0 ? y / size.y + 0.5f : 0);
        return CutRectangle(half - inset, bevel - inset, y);
    };
    // The end slices are drawn in by the bevel and have square corners, while the middle ones are
    // full size with cut corners. With halves of 2 and 1 and a bevel of 0.25, an end corner at
    // (1.75, 0.75) meets (1.75, 1) and (2, 0.75).
    const std::vector<Loop> loops{slice(-top, bevel), slice(bevel - top, 0), slice(top - bevel, 0), slice(top, bevel)};

    Loft(loops);
    // The loop runs clockwise seen from above, so the bottom takes it backwards to face down.
    Face({loops.front().rbegin(), loops.front().rend()});
    Face(loops.back());
    Place();
}

void MeshBuilder::Prism(std::vector<Vec2> outline, float depth, float bevel) {
    const Polygon outer = Anticlockwise(std::move(outline)), inner = Inset(outer, bevel);
    // The clamp keeps the two shoulders from passing each other when the bevel exceeds half the
    // depth.
    const float front = depth / 2, shoulder = std::max(front - bevel, 0.f);
    Loft({AtDepth(inner, -front), AtDepth(outer, -shoulder), AtDepth(outer, shoulder), AtDepth(inner, front)});

    std::vector<std::uint32_t> cap = Triangulate(inner);
    for (float side : {1.f, -1.f}) {
        // The indices go in first, while the vertex count is still where this cap's vertices will
        // begin.
        for (std::uint32_t index : cap) _indices.push_back(_vertices.size() + index);
        for (Vec3 point : AtDepth(inner, side * front)) _vertices.push_back({point, {0, 0, side}});
        // Reversing the whole list also reverses each triangle, so the second cap faces the other
        // way.
        std::ranges::reverse(cap);
    }
    Place();
}

void MeshBuilder::Cylinder(float radius, float height, float bevel, float taper, int sides) {
    const float top = height / 2, topRadius = radius * taper;
    bevel = std::min({bevel, top, radius});
    // The profile starts and ends on the axis, which closes both ends. Without a bevel some points
    // coincide, and those pieces are left out.
    Lathe({{0, -top},
           {radius - bevel, -top},
           {radius, bevel - top},
           {topRadius, top - bevel},
           {std::max(topRadius - bevel, 0.f), top},
           {0, top}},
          sides, false);
}

void MeshBuilder::Sphere(float radius, int sides) {
    const int bands = std::max(sides / 2, 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        // The profile climbs from the bottom pole to the top: 12 sides give 6 bands of 30 degrees.
        const float angle = FULL_TURN / 2 * band / bands;
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    Lathe(profile, sides, true);
}

void MeshBuilder::Ring(float radius, float thickness, int sides) {
    constexpr int BANDS = 6;
    std::vector<Vec2> profile;
    for (int band = 0; band <= BANDS; ++band) {
        const float angle = FULL_TURN * band / BANDS;
        // The circle starts at the inside of the ring and goes down first, so its outer half runs
        // upwards like the other profiles and the normals point outwards.
        profile.push_back(Vec2(radius, 0) - Vec2(std::cos(angle), std::sin(angle)) * thickness / 2.f);
    }
    Lathe(profile, sides, true);
}

void MeshBuilder::Quad(Vec2 size) {
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // v grows downwards: uv (0, 0) is the corner at -x and +y.
        _vertices.push_back({{(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, {0, 0, -1}, uv});
    }
    Stitch(2, 2);
    Place();
}

void MeshBuilder::Sweep(const std::vector<Pose>& poses, const std::vector<Vec2>& section, Vec2 along) {
    // Each edge of the section gets its own vertices, which keeps the creases between edges sharp.
    // A single pose makes no surface and would divide by zero below.
    for (std::size_t edge = 1; edge < section.size() && poses.size() > 1; ++edge) {
        const Vec2 from = section[edge - 1], to = section[edge];
        // The edge turned by a quarter: one that runs towards +x faces +y.
        const Vec3 normal = Unit({from.y - to.y, to.x - from.x, 0});
        for (Vec2 point : {from, to}) {
            for (std::size_t i = 0; i < poses.size(); ++i) {
                const float v = glm::mix(along.x, along.y, static_cast<float>(i) / (poses.size() - 1));
                _vertices.push_back({poses[i] * Vec3(point, 0), poses[i].rotation * normal, {point.x, v}});
            }
        }
        Stitch(2, poses.size());
    }
    Place();
}

void MeshBuilder::Beam(const std::vector<Vec3>& points, float radius) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    for (std::size_t i = 0; i <= last; ++i) {
        // In a closed beam the first and last points are the same, so the neighbour is taken from
        // beyond the double. At an open end the point is its own neighbour, which adds zero and
        // leaves the direction of the one segment.
        const Vec3 before = points[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vec3 after = points[i < last ? i + 1 : closed ? 1 : last];
        const Vec3 direction = Unit(Unit(points[i] - before) + Unit(after - points[i]));
        // `Place` divides normals by the scale, whereas a direction grows with it.
        for (float side : {-1.f, 1.f}) _vertices.push_back({points[i], direction * scale * scale, {side, 0}});
    }
    Stitch(points.size(), 2);
    Place(radius);
}

void MeshBuilder::Flare(float radius) {
    // The corners lie at one point, and uv says where the shader moves them; its y is not 0, which
    // tells a flare from a beam. The normal's direction is arbitrary, as only its length counts.
    for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)})
        _vertices.push_back({Vec3(0), {1, 0, 0}, corner});
    Stitch(2, 2);
    Place(radius);
}

Mesh MeshBuilder::Build() {
    _placedVertices = _placedIndices = 0;
    return {std::exchange(_vertices, {}), std::exchange(_indices, {})};
}

void MeshBuilder::Face(const Loop& corners) {
    Loop distinct;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A corner equal to the next is dropped, so a quad that touches the axis becomes a
        // triangle and a collapsed one disappears.
        if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) > 1e-6f) distinct.push_back(corners[i]);
    }
    if (distinct.size() < 3) return;

    Vec3 normal(0);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t i = 2; i < distinct.size(); ++i) {
        // Summing the cross products weights each triangle by its area, which gives a quad that is
        // not quite flat one average normal. The fan from the first corner needs a convex outline.
        normal += glm::cross(distinct[i - 1] - distinct[0], distinct[i] - distinct[0]);
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
    for (Vec3 corner : distinct) _vertices.push_back({corner, Unit(normal)});
}

void MeshBuilder::Loft(const std::vector<Loop>& loops) {
    for (std::size_t level = 1; level < loops.size(); ++level) {
        // The loops must have equally many corners, as the same index is read from both.
        const Loop &below = loops[level - 1], &above = loops[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            Face({below[i], below[next], above[next], above[i]});
        }
    }
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, bool smoothProfile) {
    sides = std::max(sides, 3);
    auto addRow = [&](std::size_t at, std::size_t slopeFrom, std::size_t slopeTo) {
        const Vec2 slope = profile[slopeTo] - profile[slopeFrom];
        // One column more than there are sides repeats the first, so that Stitch can close the
        // surface.
        for (int side = 0; side <= sides; ++side) {
            // The normal is the slope turned by a quarter: a profile going straight up, (0, 1),
            // gives (1, 0), which points away from the axis.
            _vertices.push_back({Revolve(profile[at], side, sides), Unit(Revolve({slope.y, -slope.x}, side, sides))});
        }
    };

    if (sides <= MOST_FACETED_SIDES) {
        std::vector<Loop> loops(profile.size());
        for (std::size_t i = 0; i < profile.size(); ++i) {
            for (int side = 0; side < sides; ++side) loops[i].push_back(Revolve(profile[i], side, sides));
        }
        Loft(loops);
    } else if (smoothProfile) {
        // Rows are shared by neighbouring bands, and the slope from the point before to the point
        // after rounds the shading.
        for (std::size_t i = 0; i < profile.size(); ++i)
            addRow(i, i > 0 ? i - 1 : 0, std::min(i + 1, profile.size() - 1));
        Stitch(profile.size(), sides + 1);
    } else {
        for (std::size_t i = 1; i < profile.size(); ++i) {
            // Equal points have no slope, and so no normal. The other segments get two rows of
            // their own, which keeps the profile's edges sharp while the sides look round.
            if (profile[i - 1] == profile[i]) continue;
            addRow(i - 1, i - 1, i);
            addRow(i, i - 1, i);
            Stitch(2, sides + 1);
        }
    }
    Place();
}

void MeshBuilder::Stitch(std::size_t rows, std::size_t columns) {
    // Works on the newest vertices, so the grid must have been added just before, row by row. Two
    // rows of two from vertex 0 give the triangles 0 1 3 and 0 3 2.
    const std::size_t first = _vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t here = first + row * columns + column, next = here + columns;
            _indices.insert(_indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
}

void MeshBuilder::Place(float normalLength) {
    const std::span shape = std::span(_vertices).subspan(_placedVertices);
    if (shape.empty()) return;

    // The two vertices are copies, so the loop can move the originals without shifting the ends of
    // the gradient.
    const auto [lowest, highest] =
        std::ranges::minmax(shape, {}, [](const Vertex& vertex) { return vertex.position.y; });
    // A flat shape would divide by zero; with this floor it takes the lower colour.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
    const Vec3 reflection(mirrored ? -1 : 1, 1, 1);
    for (Vertex& vertex : shape) {
        // This needs the height within the shape, so it has to come before the position is
        // changed.
        vertex.color = ToRgba(
            Lerp(paint.color, paint.top.value_or(paint.color), (vertex.position.y - lowest.position.y) / height));
        vertex.glow = ToByte(paint.glow);
        vertex.accent = ToByte(paint.accent);
        vertex.bone = static_cast<std::uint8_t>(bone);
        vertex.position = pose * (vertex.position * scale) * reflection;
        // Dividing by the scale keeps normals upright on stretched surfaces: a scale of (2, 1, 1)
        // turns (1, 1, 0) towards (0.5, 1, 0).
        vertex.normal = pose.rotation * Unit(vertex.normal / scale) * reflection * normalLength;
    }
    // Mirroring turns triangles inside out, and reversing their indices restores the winding.
    if (mirrored) std::reverse(_indices.begin() + _placedIndices, _indices.end());

    _placedVertices = _vertices.size();
    _placedIndices = _indices.size();
}

}  // namespace tandor::gfx
