/*
 * Builds each kind of solid and compares its volume with one worked out by hand. A single number
 * covers a lot: a hole, a missing face or a triangle wound the wrong way changes the sum. Each
 * solid is built under a turned and stretched pose, plain and mirrored, to show that placement
 * does not spoil the winding.
 */
#include "platform/engine/render/mesh/mesh_builder.h"

#include <functional>

#include <gtest/gtest.h>

namespace tandor::gfx {
namespace {

/// Comes out right only for a closed surface whose triangles all face outwards. Normals are checked on the way.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        // The cross product points along the side the triangle faces and is twice its area long.
        // Its dot product with a corner, divided by 6, is the signed volume of the tetrahedron
        // down to the origin.
        const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GE(glm::dot(area, corner(0).normal), -1e-6f);
        volume += glm::dot(area, corner(0).position) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Vec2> square{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<Pose> circle;
    // Steps of 4 degrees from 0 to 360 make 91 poses, the last on top of the first, which closes
    // the loop.
    for (int step = 0; step <= 90; ++step) circle.push_back(Pose{{}, AngleAxis(4.f * step, UP)} * Pose{{-5, 0, 0}});

    // The box of 8 loses about 0.1 * 0.1 / 2 * 2 = 0.01 along each of 12 edges, hence 7.88. The
    // box that narrows to a point is a pyramid, 12 / 3 = 4. The sweep carries a square of area 4
    // round a circle of radius 5: 4 * 10 * PI.
    const std::pair<float, std::function<void(MeshBuilder&)>> solids[] = {
        {6, [](auto& mesh) { mesh.Box({1, 2, 3}); }},
        {7.88f, [](auto& mesh) { mesh.Box({2, 2, 2}, 0.1f); }},
        {4, [](auto& mesh) { mesh.Box({2, 3, 2}, 0, {0, 0}); }},
        {6, [&](auto& mesh) { mesh.Prism(clockwiseL, 2); }},
        {5.92f, [&](auto& mesh) { mesh.Prism(clockwiseL, 2, 0.1f); }},
        {2 * PI, [](auto& mesh) { mesh.Cylinder(1, 2, 0, 1, 64); }},
        {4, [](auto& mesh) { mesh.Cylinder(1, 2, 0, 1, 4); }},
        {4 * PI / 3, [](auto& mesh) { mesh.Sphere(1, 64); }},
        {2.598f * 6 * PI, [](auto& mesh) { mesh.Ring(3, 2, 64); }},
        {40 * PI, [&](auto& mesh) { mesh.Sweep(circle, square); }},
    };
    for (const auto& [volume, add] : solids) {
        for (bool mirrored : {false, true}) {
            MeshBuilder mesh;
            mesh.pose = {{3, 1, 2}, Euler({20, 30, 40})};
            // The factors multiply to 1, so the expected volumes hold unchanged.
            mesh.scale = {2, 1, 0.5f};
            mesh.mirrored = mirrored;
            add(mesh);
            // Round shapes are made of flat pieces and fall slightly short, which the half percent
            // allows for.
            EXPECT_NEAR(Volume(mesh.Build()), volume, volume * 0.005f);
        }
    }
}

}  // namespace
}  // namespace tandor::gfx
