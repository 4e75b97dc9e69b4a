#include "client/race_view/camera/speed_lines_controller.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

constexpr std::uint32_t LINES = 110;

// Each line is a sliver that flies outwards from the road's vanishing point, at a new angle every time. One that the
// power leaves out has no area, and so costs no pixels. A corner is (across, along, the line's number from 0 to 1).
const gfx::Shading& SpeedLinesShading() {
    static const gfx::Shading SHADING{.properties = {{SpeedLinesController::POWER, 0.f}},
                                      .vertex = R"(
            float number = aPosition.z;
            float age = uTime * (2.2 + 1.6 * fract(number * 37.0)) + number * 91.0;
            float angle = 6.2832 * Hash(vec3(number, mod(floor(age), 64.0), 0.0));
            vec2 outwards = vec2(cos(angle), sin(angle));
            float shown = step(number + 0.001, _SpeedLinesPower * _SpeedLinesPower * _SpeedLinesPower * _Alpha);
            float radius = 0.6 + fract(age) * 0.9 + aPosition.y * (0.2 + 0.3 * _SpeedLinesPower);
            position.xy = vec2(0.0, 0.2) + shown * (outwards * radius + vec2(-outwards.y, outwards.x) * aPosition.x * 0.004);
            color.a *= (0.1 + 0.4 * _SpeedLinesPower) * aPosition.y;)",
                                      .blend = gfx::Blend::Additive,
                                      .faces = gfx::Faces::Both,
                                      .space = gfx::Space::Screen,
                                      .order = 100};
    return SHADING;
}

gfx::Mesh Slivers() {
    std::vector<gfx::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t line = 0; line < LINES; ++line) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(-1, 1), Vec2(1, 1)}) {
            indices.push_back(vertices.size());
            vertices.push_back({Vec3(corner, static_cast<float>(line) / LINES)});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

}  // namespace

void BuildSpeedLines(Object& lines) {
    lines.Add<SpeedLinesController>()->meshRenderer =
        lines.Add<gfx::MeshRenderer>(Slivers(), gfx::Material(SpeedLinesShading(), {{"_Color", Color::Hex(0xD8F4FF)}}));
}

}  // namespace tandor
