/*
 * Builds a sky and a ruled ground as ordinary meshes and hangs them below a parent object.
 * `InTheSky` places dome, stars and sun on one sphere around the origin, so they agree about
 * bearing and elevation, while `Rings` makes both the dome and the ground disc. The sky's values
 * are used up while its meshes are built, so changing a `Sky` afterwards has no effect on what was
 * added.
 */
#include "platform/engine/render/scene/backdrop.h"

#include <random>

#include "platform/engine/objects/object.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/scene/mesh_renderer.h"

// The backdrop fills most of the picture, so its colours are worked out at the vertices. It is drawn after the other
// opaque things, where they have left a gap.

namespace tandor::gfx {
namespace {

constexpr float SKY_RADIUS = 100;

const Shading& DomeShading() {
    // Both faces are drawn, so the dome shows from inside whichever way `Rings` winds its
    // triangles. Its order is one past the grid's 100, so it fills what the ground leaves free.
    static const Shading SHADING{.faces = Faces::Both, .space = Space::Sky, .order = 101};
    return SHADING;
}

const Shading& StarShading() {
    // The factor is 1 at uv (0.5, 0.5) and falls to 0 at the middle of each side. In the corners
    // the length is about 1.41, and `max` keeps the alpha from going negative.
    static const Shading SHADING{.fragment = "result.a *= max(1.0 - length(uv * 2.0 - 1.0), 0.0);",
                                 .blend = Blend::Additive,
                                 .space = Space::Sky,
                                 .order = -101};
    return SHADING;
}

const Shading& SunShading() {
    // `inside` is positive within a circle of radius 0.5 in uv. Divided by its own change per
    // pixel, it gives an edge about one pixel wide at any size.
    static const Shading SHADING{.fragment = R"(
            float inside = 0.5 - distance(uv, vec2(0.5));
            result.a *= clamp(inside / fwidth(inside), 0.0, 1.0);)",
                                 .blend = Blend::Alpha,
                                 .space = Space::Sky,
                                 .order = -100};
    return SHADING;
}

// Lines fade out where they crowd together, before they can shimmer.
const Shading& GridShading() {
    // One unit of uv is one cell, and lines lie where `fract(uv)` is 0.5: with a spacing of 16, at
    // x = 8, 24 and so on. The last factor reaches 0 once a pixel spans a third of a cell.
    static const Shading SHADING{.properties = {{"_LineColor", WHITE}, {"_Spacing", 1.f}},
                                 .vertex = "uv = position.xz / _Spacing;",
                                 .fragment = R"(
            vec2 cellsPerPixel = fwidth(uv);
            vec2 line = max(1.0 - abs(fract(uv) - 0.5) / (cellsPerPixel * 1.2 + 0.004), 0.0) * max(1.0 - 3.0 * cellsPerPixel, 0.0);
            result.rgb = mix(result.rgb, _LineColor.rgb, max(line.x, line.y));)",
                                 .faces = Faces::Both,
                                 .space = Space::Ground,
                                 .order = 100};
    return SHADING;
}

Pose InTheSky(float bearing, float elevation) {
    // The elevation is negated because a positive turn about x tips z downwards. The same heading
    // serves as the rotation, so a quad built on this pose stands square to the line from the
    // centre.
    const Quat heading = Euler({-elevation, bearing, 0});
    return {heading * FORWARD * SKY_RADIUS, heading};
}

/// A surface of rings around y, with `vertexAt(ring, bearing)` giving each vertex.
template <class VertexAt>
Mesh Rings(const std::vector<float>& rings, std::uint32_t sides, VertexAt vertexAt) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (float ring : rings) {
        for (std::uint32_t side = 0; side < sides; ++side) vertices.push_back(vertexAt(ring, 360.f * side / sides));
    }
    // Stops before the last ring, which has no further ring to join.
    for (std::uint32_t here = 0; here + sides < vertices.size(); ++here) {
        // Wraps round within the ring: with 12 sides, vertex 23 ends the second ring, and its
        // neighbour is 23 - 11 + 0 = 12.
        const std::uint32_t next = here - here % sides + (here + 1) % sides;
        // Where a ring shrinks to a point, as at radius 0 or elevation 90, one triangle of each
        // pair has no area and draws nothing.
        indices.insert(indices.end(), {here, next, next + sides, here, next + sides, here + sides});
    }
    return {std::move(vertices), std::move(indices)};
}

Mesh Dome(const Sky& sky) {
    const Vec3 sun = InTheSky(sky.sunBearing, sky.sunElevation).position / SKY_RADIUS;
    // The rings crowd together just above the horizon, where the colours change fastest, as they
    // are only blended linearly between vertices.
    return Rings({-90, -30, 0, 2, 4.5f, 7, 10, 13, 16, 19, 23, 27, 33, 55, 90}, 72,
                 [&](float elevation, float bearing) {
                     const Vec3 position = InTheSky(bearing, elevation).position;
                     const float rise = elevation / sky.middleElevation;
                     // With a middle elevation of 12, the zenith's share is 0 at 12 degrees, a
                     // half at 24 and 1 at 36.
                     Color color = Lerp(Lerp(sky.horizon, sky.middle, rise), sky.zenith, (rise - 1) / 2);
                     if (sky.sunRadius > 0) {
                         const float radii = glm::distance(position / SKY_RADIUS, sun) / Radians(sky.sunRadius);
                         // At the sun's rim `radii` is 1 and the glow's share is its own alpha;
                         // two radii out it is down to about 0.09 of that.
                         color = Lerp(color, sky.sunGlow, sky.sunGlow.a * std::exp(0.8f * (1 - radii * radii)));
                     }
                     return Vertex{.position = position, .color = ToRgba(color)};
                 });
}

Mesh Stars(const Sky& sky) {
    // The default seed puts the stars in the same places on every run.
    std::minstd_rand generator;
    auto random = [&] { return generator() % 10000 / 10000.f; };

    MeshBuilder mesh;
    for (int star = 0; star < sky.stars; ++star) {
        // Heights drawn evenly, then turned into angles, spread the stars evenly over the sphere
        // instead of crowding them at the zenith. The lowest height, 0.12, lies at about 7
        // degrees.
        const float elevation = Degrees(std::asin(Lerp(0.12f, 1.f, random())));
        mesh.pose = InTheSky(360 * random(), elevation);
        mesh.paint.color = WHITE.WithAlpha(Lerp(0.4f, 1.f, random()) * InverseLerp(4, 18, elevation));
        mesh.Quad(Vec2(Lerp(0.35f, 0.65f, random())));
    }
    return mesh.Build();
}

Mesh Sun(const Sky& sky) {
    MeshBuilder mesh;
    mesh.pose = InTheSky(sky.sunBearing, sky.sunElevation);
    mesh.paint = {sky.sunBottom, sky.sunTop};
    // The side that spans the sun's angular diameter at the sky's distance: a radius of 9 degrees
    // gives 200 * tan(9°), about 31.7.
    mesh.Quad(Vec2(2 * SKY_RADIUS * std::tan(Radians(sky.sunRadius))));
    return mesh.Build();
}

}  // namespace

void AddSky(Object& parent, const Sky& sky) {
    const auto object = parent.AddChild("Sky");
    object->Add<MeshRenderer>(Dome(sky), Material(DomeShading()));
    if (sky.stars > 0) object->Add<MeshRenderer>(Stars(sky), Material(StarShading()));
    if (sky.sunRadius > 0) object->Add<MeshRenderer>(Sun(sky), Material(SunShading()));
}

void AddGroundGrid(Object& parent, const GroundGrid& grid) {
    // Fog is worked out at the vertices, hence the rings.
    const Mesh disc = Rings({0, 40, 100, 200, 350, 600, 1000, 2000, 20000}, 12, [&](float radius, float bearing) {
        // Turning about the vertical axis moves the vertex round the ring and leaves its height
        // alone.
        return Vertex{AngleAxis(bearing, UP) * Vec3(0, grid.height, radius)};
    });
    parent.AddChild("Ground")->Add<MeshRenderer>(
        disc,
        Material(GridShading(), {{"_Color", grid.color}, {"_LineColor", grid.lines}, {"_Spacing", grid.spacing}}));
}

}  // namespace tandor::gfx
