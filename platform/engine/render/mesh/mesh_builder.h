#pragma once

#include <optional>
#include <vector>

#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/space/pose.h"

namespace tandor::gfx {

/// How a shape is coloured.
struct Paint {
    Color color{1, 1, 1, 1};
    /// If set, the colour blends into this one towards the top of the shape.
    std::optional<Color> top;
    /// From 0, lit like any surface, to 1, shining in its own colour. In beams and flares, how bright the sharp core
    /// is.
    float glow = 0;
    /// The colour is multiplied by the material's "_Accent".
    bool accent = false;
};

/// Gathers shapes into one mesh. A shape is centred on the origin, then scaled, posed, mirrored and painted as the
/// public fields say at that moment.
class MeshBuilder {
public:
    Paint paint;
    Pose pose;
    Vec3 scale{1, 1, 1};
    /// Reflects the posed shape from right to left.
    bool mirrored = false;
    int bone = 0;

    /// `taper` is the top's width and depth as a share of the bottom's.
    void Box(Vec3 size, float bevel = 0, Vec2 taper = {1, 1});
    /// An outline in x and y that does not cross itself, made solid along z.
    void Prism(std::vector<Vec2> outline, float depth, float bevel = 0);
    /// Stands along y. With eight sides or fewer it is faceted; `taper` is the top's share of the radius.
    void Cylinder(float radius, float height, float bevel = 0, float taper = 1, int sides = 16);
    void Sphere(float radius, int sides = 16);
    /// Lies flat, around y.
    void Ring(float radius, float thickness, int sides = 24);
    /// Faces -z, with u running right and v down.
    void Quad(Vec2 size);

    /// Draws a cross-section in x and y along poses. It is seen from above where it runs to the right, so a closed
    /// one goes clockwise. u is the cross-section's x, and v runs evenly over `along`.
    void Sweep(const std::vector<Pose>& poses, const std::vector<Vec2>& section, Vec2 along = {0, 1});

    /// A line of light that always faces the camera, for a `Halo` material. Repeat the first point to close it.
    void Beam(const std::vector<Vec3>& points, float radius);
    /// A spot of light that always faces the camera, for a `Halo` material.
    void Flare(float radius);

    bool Empty() const { return _indices.empty(); }
    /// Hands over all that was gathered.
    Mesh Build();

private:
    using Loop = std::vector<Vec3>;

    void Face(const Loop& corners);
    void Loft(const std::vector<Loop>& loops);
    void Lathe(const std::vector<Vec2>& profile, int sides, bool smoothProfile);
    /// Joins the last rows of vertices into a surface.
    void Stitch(std::size_t rows, std::size_t columns);
    void Place(float normalLength = 1);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    /// Where the shape that has not been placed yet begins.
    std::size_t _placedVertices = 0;
    std::size_t _placedIndices = 0;
};

}  // namespace tandor::gfx
